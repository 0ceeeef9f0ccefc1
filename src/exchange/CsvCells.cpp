#include "exchange/CsvCells.h"

bool IsNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<std::int16_t> ScoreValue(QStringView text)
{
    if (!IsNumber(text) || text.size() > 3)
        return std::nullopt;
    return static_cast<std::int16_t>(text.toInt());
}

std::optional<std::int16_t> HomeAwayWordCode(QStringView text)
{
    static constexpr struct
    {
        const char *word;
        std::int16_t code;
    } Words[] = {{"", 0},
                 {"n", 0},
                 {"neutral", 0},
                 {"home", 2},
                 {"h", 2},
                 {"vs", 2},
                 {"vs.", 2},
                 {"away", 1},
                 {"a", 1},
                 {"@", 1},
                 {"at", 1}};
    text = text.trimmed();
    for (const auto &w : Words)
        if (text.compare(QLatin1String(w.word), Qt::CaseInsensitive) == 0)
            return w.code;
    return std::nullopt;
}

std::optional<bool> FlagValue(QStringView text)
{
    text = text.trimmed();
    for (const char *yes : {"true", "1", "yes", "y", "neutral"})
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char *no : {"false", "0", "no", "n", ""})
        if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    return std::nullopt;
}

bool IsNeutralWord(QStringView text)
{
    text = text.trimmed();
    return text.compare(QLatin1String("neutral"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0;
}

std::int16_t TakeOpponentPrefix(QString &name)
{
    if (name.startsWith(u'@')) {
        name = name.mid(1).trimmed();
        return 1;
    }
    static constexpr struct
    {
        const char *word;
        std::int16_t code;
    } Prefixes[] = {{"at ", 1}, {"vs. ", 2}, {"vs ", 2}};
    for (const auto &p : Prefixes) {
        const QLatin1String word(p.word);
        if (name.size() > word.size() && name.startsWith(word, Qt::CaseInsensitive)) {
            name = name.mid(word.size()).trimmed();
            return p.code;
        }
    }
    return 0;
}

bool IsDrawResult(QStringView result)
{
    result = result.trimmed();
    for (const char *draw : {"t", "d", "tie", "draw", "0.5"})
        if (result.compare(QLatin1String(draw), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsResultLetter(QStringView result)
{
    result = result.trimmed();
    // Asked of every row's result cell, most of them empty: the words' lengths known beforehand.
    static constexpr QLatin1String Words[] = {QLatin1String("w"),
                                              QLatin1String("l"),
                                              QLatin1String("t"),
                                              QLatin1String("d"),
                                              QLatin1String("win"),
                                              QLatin1String("loss"),
                                              QLatin1String("tie"),
                                              QLatin1String("draw")};
    if (result.isEmpty() || result.size() > 4)
        return false;
    for (QLatin1String word : Words)
        if (result.size() == word.size() && result.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool HasScore(const RowCells &cells)
{
    for (CsvColumn c : {Score, Us, Them})
        if (!cells[c].trimmed().isEmpty())
            return true;
    return false;
}
