#include "exchange/CsvRecords.h"

namespace {

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QChar DetectCsvSeparator(QStringView text, int *hintLines)
{
    if (hintLines)
        *hintLines = 0;
    if (text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && text.size() > 4) {
        const QChar named = text[4];
        const QStringView rest = text.mid(5);
        if ((named == u',' || named == u';' || named == u'\t' || named == u'|')
            && (rest.isEmpty() || IsLineEnd(rest[0]))) {
            if (hintLines)
                *hintLines = 1;
            return named;
        }
    }
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    bool started = false;
    for (QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            if (IsLineEnd(c)) {
                if (started)
                    break;
                continue; // blank lines before the first record
            }
            commas += c == u',';
            semicolons += c == u';';
            tabs += c == u'\t';
        }
        started = true;
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

std::variant<QList<CsvRecord>, ImportError> SplitCsv(QStringView text, QChar separator, int skipLines)
{
    QList<CsvRecord> records;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    auto endLine = [&] {
        if (text[pos] == u'\r' && pos + 1 < n && text[pos + 1] == u'\n')
            ++pos;
        ++pos;
        ++line;
    };
    while (line <= skipLines && pos < n) {
        while (pos < n && !IsLineEnd(text[pos]))
            ++pos;
        if (pos < n)
            endLine();
    }

    QString field;
    while (pos < n) {
        CsvRecord record;
        record.line = line;
        bool anyQuoted = false;
        for (;;) {
            field.clear();
            // Blanks before an opening quote, as in "a, "b, c"", are not part of the field.
            qsizetype first = pos;
            while (first < n && text[first] == u' ')
                ++first;
            if (first < n && text[first] == u'"') {
                pos = first;
                anyQuoted = true;
                const int opened = line;
                ++pos;
                for (;;) {
                    if (pos >= n)
                        return ImportError {opened,
                                            QStringLiteral("line %1: a quoted field begins here and is never closed")
                                                    .arg(opened)};
                    const QChar c = text[pos];
                    if (c == u'"') {
                        if (pos + 1 < n && text[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    if (c == u'\n' || (c == u'\r' && (pos + 1 >= n || text[pos + 1] != u'\n')))
                        ++line;
                    field += c;
                    ++pos;
                }
                // Text after the closing quote (not RFC 4180, but spreadsheets read it) belongs
                // to the field.
                while (pos < n && text[pos] != separator && !IsLineEnd(text[pos]))
                    field += text[pos++];
            } else {
                const qsizetype start = pos;
                while (pos < n && text[pos] != separator && !IsLineEnd(text[pos]))
                    ++pos;
                field = text.mid(start, pos - start).toString();
            }
            record.fields.append(field);
            if (pos < n && text[pos] == separator) {
                ++pos;
                continue;
            }
            if (pos < n)
                endLine();
            break;
        }
        if (record.fields.size() == 1 && record.fields[0].isEmpty() && !anyQuoted)
            continue;
        records.append(std::move(record));
    }
    return records;
}
