#include "exchange/EventTitleDecorations.h"

#include "exchange/ResultText.h"

#include <QRegularExpression>

namespace {

bool StartsWithWord(const QString &t, const char *word)
{
    const QLatin1String w(word);
    return t.size() >= w.size() && t.startsWith(w, Qt::CaseInsensitive)
            && (t.size() == w.size() || !t[w.size()].isLetter());
}

bool ContainsWord(const QString &text, const char *word)
{
    const QLatin1String w(word);
    for (qsizetype at = text.indexOf(w, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(w, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + w.size();
        if ((at == 0 || !text[at - 1].isLetterOrNumber()) && (end == text.size() || !text[end].isLetterOrNumber()))
            return true;
    }
    return false;
}

// What a bracket in a title says, as a kind of decoration.
enum class Bracket {
    Name, // part of a team's name ("ΑΕΛ (Γ)")
    Position, // "(4th)": dropped
    Sport, // "(Men's Basketball)": dropped
    Tag, // "(Cup)", "[Opening]": for the note
    Home,
    Away,
};

Bracket KindOf(const QString &inside, bool square)
{
    const QString t = inside.trimmed();
    for (const char *home : {"home", "h", "home game"})
        if (t.compare(QLatin1String(home), Qt::CaseInsensitive) == 0)
            return Bracket::Home;
    for (const char *away : {"away", "a", "away game"})
        if (t.compare(QLatin1String(away), Qt::CaseInsensitive) == 0)
            return Bracket::Away;
    // "4th", "1st", "T-3rd"
    static const QRegularExpression position(QStringLiteral("^(t-?)?\\d{1,3}(st|nd|rd|th)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (position.match(t).hasMatch())
        return Bracket::Position;
    for (const char *sex : {"men's", "mens", "women's", "womens", "boys", "girls", "boys'", "girls'"})
        if (StartsWithWord(t, sex))
            return Bracket::Sport;
    for (const char *sport : {"football",
                              "soccer",
                              "basketball",
                              "baseball",
                              "softball",
                              "hockey",
                              "volleyball",
                              "lacrosse",
                              "rugby",
                              "cricket",
                              "handball",
                              "netball",
                              "water polo",
                              "futsal"})
        if (ContainsWord(t, sport))
            return Bracket::Sport;
    for (const char *tag :
         {"league",    "cup",       "friendly",   "friendlies",   "playoff",       "playoffs",       "final",
          "finals",    "semifinal", "semi-final", "quarterfinal", "quarter-final", "tournament",     "exhibition",
          "scrimmage", "preseason", "pre-season", "conference",   "division",      "non-conference", "round",
          "group",     "derby",     "trophy",     "shield",       "opening",       "closing"})
        if (ContainsWord(t, tag))
            return Bracket::Tag;
    return square ? Bracket::Tag : Bracket::Name;
}

} // namespace

QString TitleWithoutSymbols(const QString &t)
{
    // Most titles are plain ASCII letters, digits and signs, with no bullet at either end.
    bool plain = true;
    for (QChar c : t)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (plain && !t.isEmpty() && t.front().isLetterOrNumber()
        && (t.back().isLetterOrNumber() || t.back() == u')' || t.back() == u']' || t.back() == u'.'))
        return t;
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char32_t code = t[i].isHighSurrogate() && i + 1 < t.size() ? QChar::surrogateToUcs4(t[i], t[i + 1])
                                                                         : char32_t(t[i].unicode());
        const qsizetype length = code > 0xFFFF ? 2 : 1;
        const QChar::Category category = QChar::category(code);
        const bool symbol = category == QChar::Symbol_Other || code == 0xFE0F || code == 0x200D
                || (code >= 0x1F3FB && code <= 0x1F3FF);
        if (!symbol)
            out += QStringView(t).mid(i, length);
        i += length - 1;
    }
    out = out.simplified();
    auto bullet = [](QChar c) {
        return c == u'•' || c == u'·' || c == u'*' || c == u'-' || c == u'–' || c == u'|' || c == u'►' || c == u'▶'
                || c == u'»';
    };
    while (!out.isEmpty() && bullet(out.front()))
        out = out.mid(1).trimmed();
    while (!out.isEmpty() && bullet(out.back()) && out.back() != u'-')
        out.chop(1), out = out.trimmed();
    return out;
}

QString TakeLeadingBrackets(QString t, TitleDecorations &d)
{
    while (t.size() > 2 && (t.front() == u'[' || t.front() == u'(')) {
        const QChar close = t.front() == u'[' ? u']' : u')';
        const qsizetype end = t.indexOf(close);
        if (end < 0)
            break;
        const QString inside = t.mid(1, end - 1).trimmed();
        switch (KindOf(inside, close == u']')) {
        case Bracket::Home:
            d.ourHomeAway = 2;
            break;
        case Bracket::Away:
            d.ourHomeAway = 1;
            break;
        case Bracket::Tag:
        case Bracket::Name:
            d.tags += inside;
            break;
        case Bracket::Position:
        case Bracket::Sport:
            break;
        }
        t = t.mid(end + 1).trimmed();
    }
    return t;
}

QString TakeTrailingBrackets(QString t, TitleDecorations &d, bool results)
{
    while (t.size() > 2 && (t.back() == u']' || t.back() == u')')) {
        const QChar open = t.back() == u']' ? u'[' : u'(';
        const qsizetype start = t.lastIndexOf(open);
        if (start <= 0)
            break;
        const QString inside = t.mid(start + 1, t.size() - start - 2).trimmed();
        if (results && d.first < 0) {
            if (const auto r = ReadResult(inside); r && r->scored()) {
                d.first = r->first;
                d.second = r->second;
                d.letter = r->letter;
                if (!r->extra.isEmpty())
                    d.extra = r->extra;
                t = t.left(start).trimmed();
                continue;
            }
        }
        const Bracket kind = KindOf(inside, open == u'[');
        if (kind == Bracket::Name)
            break;
        if (kind == Bracket::Home)
            d.ourHomeAway = 2;
        else if (kind == Bracket::Away)
            d.ourHomeAway = 1;
        else if (kind == Bracket::Tag)
            d.tags.prepend(inside);
        t = t.left(start).trimmed();
    }
    return t;
}

QString CleanSide(const QString &side, TitleDecorations &d)
{
    return TakeLeadingBrackets(TakeTrailingBrackets(side.trimmed(), d, false), d);
}
