#include "exchange/CsvRecords.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Where an unquoted field that begins at `from` ends: at the separator or a line end, or at
// the end of the text. Every character of a large file passes through here, eight at a time
// where the processor compares them so.
qsizetype FieldEnd(const QChar *text, qsizetype from, qsizetype n, QChar separator)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i sep = _mm_set1_epi16(short(separator.unicode()));
    const __m128i cr = _mm_set1_epi16(short(u'\r'));
    const __m128i lf = _mm_set1_epi16(short(u'\n'));
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(chars, sep),
                                          _mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)));
        if (const int mask = _mm_movemask_epi8(hits))
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    while (i < n && text[i] != separator && !IsLineEnd(text[i]))
        ++i;
    return i;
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

CsvSplitter::CsvSplitter(QChar separator, int skipLines)
    : m_separator(separator)
    , m_skipLines(skipLines)
{ }

bool CsvSplitter::feed(const QString &piece, const Take &take)
{
    // Between records the piece is taken as it is, not copied.
    if (m_buffer.isEmpty())
        m_buffer = piece;
    else
        m_buffer.append(piece);
    const bool going = scan(take);
    compact();
    return going;
}

std::optional<ImportError> CsvSplitter::finish(const Take &take)
{
    if (m_state == State::FieldStart)
        m_fieldStart = m_pos;
    if (m_state == State::Quoted)
        return ImportError {m_quoteLine,
                            QStringLiteral("line %1: a quoted field begins here and is never closed").arg(m_quoteLine)};
    if (m_state == State::QuoteInQuoted) {
        m_contentEnd = m_pos - 1;
        m_state = State::AfterQuoted;
    }
    if (m_inRecord) {
        endField(m_pos);
        endRecord(take);
    }
    return std::nullopt;
}

void CsvSplitter::endField(qsizetype end)
{
    // The plain field, as nearly every one is, takes no call: a field with its quotes undone,
    // one past those kept, does.
    if (m_fieldOwned || m_fieldCount >= MaxCsvFields) {
        endFieldApart();
    } else {
        const qsizetype length = (m_quotedField ? m_contentEnd : end) - m_fieldStart;
        m_fields[m_fieldCount] = {m_fieldStart, length, -1};
        m_keptEnd = m_fieldStart + length;
    }
    ++m_fieldCount;
    m_quotedField = false;
    m_state = State::FieldStart;
}

void CsvSplitter::openQuote()
{
    m_state = State::Quoted;
    m_quotedField = true;
    m_anyQuoted = true;
    m_quoteLine = m_line;
    m_afterCr = false;
    m_fieldStart = ++m_pos;
}

void CsvSplitter::endFieldApart()
{
    if (m_fieldCount < MaxCsvFields) {
        m_fields[m_fieldCount] = {0, 0, int(m_owned.size())};
        m_owned.append(m_text);
    }
    m_fieldOwned = false;
    m_text.clear();
}

bool CsvSplitter::endRecord(const Take &take)
{
    const bool blankLine = m_fieldCount == 1 && !m_anyQuoted && m_fields[0].owned < 0 && m_fields[0].length == 0;
    bool going = true;
    if (!blankLine) {
        const qsizetype kept = std::min(m_fieldCount, MaxCsvFields);
        m_record.line = m_recordLine;
        m_record.fieldCount = m_fieldCount;
        m_record.fields.resize(kept);
        for (qsizetype i = 0; i < kept; ++i) {
            const Field &f = m_fields[i];
            m_record.fields[i] = f.owned >= 0 ? QStringView(m_owned[f.owned])
                                              : QStringView(m_buffer.constData() + f.start, f.length);
        }
        going = take(m_record);
    }
    if (!m_owned.isEmpty())
        m_owned.clear();
    m_fieldCount = 0;
    m_anyQuoted = false;
    m_inRecord = false;
    m_state = State::FieldStart;
    return going;
}

bool CsvSplitter::scan(const Take &take)
{
    const QChar *text = m_buffer.constData();
    const qsizetype n = m_buffer.size();
    const QChar separator = m_separator;
    auto lineEnd = [](QChar c) { return c == u'\r' || c == u'\n'; };
    while (m_pos < n) {
        const QChar c = text[m_pos];
        if (m_skipLineFeed) {
            // The LF of a CR LF that ended the line before.
            m_skipLineFeed = false;
            if (c == u'\n') {
                ++m_pos;
                continue;
            }
        }
        if (m_skipLines > 0) {
            if (lineEnd(c)) {
                ++m_line;
                --m_skipLines;
                m_skipLineFeed = c == u'\r';
            }
            ++m_pos;
            continue;
        }
        switch (m_state) {
        case State::FieldStart:
            if (!m_inRecord) {
                m_inRecord = true;
                m_recordLine = m_line;
                m_recordStart = m_keptEnd = m_pos;
            }
            m_fieldStart = m_pos;
            if (c == u' ') {
                m_state = State::Blanks;
                ++m_pos;
            } else if (c == u'"') {
                openQuote();
            } else {
                m_state = State::Unquoted;
            }
            if (m_state != State::Unquoted)
                break;
            [[fallthrough]];
        case State::Unquoted: {
            qsizetype i = FieldEnd(text, m_pos, n, separator);
            // The plain fields that follow in the record are split here, without going round
            // the states for each: most records are nothing else.
            while (i < n && text[i] == separator && i + 1 < n && text[i + 1] != u' ' && text[i + 1] != u'"') {
                endField(i);
                m_state = State::Unquoted;
                m_fieldStart = i + 1;
                i = FieldEnd(text, i + 1, n, separator);
            }
            m_pos = i;
            if (i == n)
                break;
            endField(i);
            if (text[i] == separator) {
                ++m_pos;
                break;
            }
            ++m_line;
            m_skipLineFeed = text[i] == u'\r';
            ++m_pos;
            if (!endRecord(take))
                return false;
            break;
        }
        case State::Blanks:
            if (c == u' ') {
                ++m_pos;
            } else if (c == u'"') {
                // Blanks before an opening quote, as in "a, "b, c"", are not part of the field.
                openQuote();
            } else {
                m_state = State::Unquoted;
            }
            break;
        case State::Quoted: {
            qsizetype i = m_pos;
            while (i < n && text[i] != u'"') {
                const char16_t u = text[i].unicode();
                if (u > u'\r') {
                    m_afterCr = false;
                    ++i;
                    continue;
                }
                // A line break inside the field is a line of the file: CR LF counts once.
                if (text[i] == u'\n') {
                    if (!m_afterCr)
                        ++m_line;
                    m_afterCr = false;
                } else if (text[i] == u'\r') {
                    ++m_line;
                    m_afterCr = true;
                } else {
                    m_afterCr = false;
                }
                ++i;
            }
            if (m_fieldOwned && m_fieldCount < MaxCsvFields)
                m_text.append(QStringView(text + m_pos, i - m_pos));
            m_pos = i;
            if (i < n) {
                m_state = State::QuoteInQuoted;
                ++m_pos;
            }
            break;
        }
        case State::QuoteInQuoted:
            m_afterCr = false;
            if (c == u'"') {
                // A doubled quote is one quote of the text: the field gets a text of its own.
                if (!m_fieldOwned && m_fieldCount < MaxCsvFields) {
                    m_text = QStringView(text + m_fieldStart, m_pos - 1 - m_fieldStart).toString();
                    m_fieldOwned = true;
                }
                if (m_fieldCount < MaxCsvFields)
                    m_text.append(u'"');
                m_state = State::Quoted;
                ++m_pos;
            } else {
                m_contentEnd = m_pos - 1;
                m_state = State::AfterQuoted;
            }
            break;
        case State::AfterQuoted:
            if (c == separator || lineEnd(c)) {
                endField(m_pos);
                ++m_pos;
                if (c != separator) {
                    ++m_line;
                    m_skipLineFeed = c == u'\r';
                    if (!endRecord(take))
                        return false;
                }
            } else {
                // Text after the closing quote (not RFC 4180, but spreadsheets read it) belongs
                // to the field.
                if (!m_fieldOwned && m_fieldCount < MaxCsvFields) {
                    m_text = QStringView(text + m_fieldStart, m_contentEnd - m_fieldStart).toString();
                    m_fieldOwned = true;
                }
                qsizetype i = m_pos;
                while (i < n && text[i] != separator && !lineEnd(text[i]))
                    ++i;
                if (m_fieldCount < MaxCsvFields)
                    m_text.append(QStringView(text + m_pos, i - m_pos));
                m_pos = i;
            }
            break;
        }
    }
    return true;
}

void CsvSplitter::compact()
{
    if (!m_inRecord) {
        if (m_pos == m_buffer.size())
            m_buffer.clear();
        else
            m_buffer.remove(0, m_pos);
        m_pos = 0;
        m_keptEnd = 0;
        return;
    }
    // The text of a field past those kept, or of one whose text is built apart (its quotes
    // undone), is read over and not kept.
    if (m_fieldCount >= MaxCsvFields || m_fieldOwned) {
        // The kept fields of this record end at m_keptEnd, which its start begins.
        const qsizetype keep = std::min(std::max(m_keptEnd, m_recordStart), m_pos);
        m_buffer.remove(keep, m_pos - keep);
        m_pos = keep;
        m_fieldStart = m_contentEnd = keep;
    }
    const qsizetype shift = m_recordStart;
    if (shift == 0)
        return;
    m_buffer.remove(0, shift);
    m_pos -= shift;
    m_recordStart = 0;
    m_fieldStart -= shift;
    m_contentEnd -= shift;
    m_keptEnd -= shift;
    for (qsizetype i = 0; i < std::min(m_fieldCount, MaxCsvFields); ++i)
        if (m_fields[i].owned < 0)
            m_fields[i].start -= shift;
}
