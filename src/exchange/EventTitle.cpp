#include "exchange/EventTitle.h"

#include "exchange/EventTitleDecorations.h"
#include "exchange/ResultText.h"

#include <vector>
#include <QRegularExpression>
#include <QStringList>

namespace {

bool IsScore(QStringView token)
{
    if (token.isEmpty() || token.size() > 3)
        return false;
    for (QChar c : token)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool HasLetter(QStringView text)
{
    for (QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

bool IsDash(QChar c)
{
    return c == u'-' || c == u':' || c == QChar(0x2013);
}

// "21-14", "21:14" as one token; the two scores, or false.
bool SplitScorePair(QStringView token, int &a, int &b)
{
    for (qsizetype i = 1; i + 1 < token.size(); ++i)
        if (IsDash(token[i])) {
            if (!IsScore(token.left(i)) || !IsScore(token.mid(i + 1)))
                return false;
            a = token.left(i).toInt();
            b = token.mid(i + 1).toInt();
            return true;
        }
    return false;
}

// The words of a title, as views of it: a title of thousands of words is not copied word by word.
using Words = QList<QStringView>;

QString Joined(const Words &words, qsizetype from, qsizetype to)
{
    QString joined;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            joined += u' ';
        joined += words[i];
    }
    return joined;
}

// A side's trailing score: "Lions 21" gives Lions and 21; a name alone keeps its score at -1.
QString TakeTrailingScore(const QString &side, int &score)
{
    const qsizetype space = side.lastIndexOf(u' ');
    if (space > 0 && IsScore(QStringView(side).mid(space + 1)) && HasLetter(QStringView(side).left(space))) {
        score = side.mid(space + 1).toInt();
        return side.left(space);
    }
    return side;
}

// A trailing result of both sides: "Tigers 21-14" or "Tigers 21 - 14".
QString TakeTrailingPair(const QString &side, int &a, int &b)
{
    const Words words = QStringView(side).split(u' ');
    const qsizetype n = words.size();
    if (n >= 2 && SplitScorePair(words[n - 1], a, b) && HasLetter(Joined(words, 0, n - 1)))
        return Joined(words, 0, n - 1);
    if (n >= 4 && IsScore(words[n - 3]) && words[n - 2].size() == 1 && IsDash(words[n - 2][0]) && IsScore(words[n - 1])
        && HasLetter(Joined(words, 0, n - 3))) {
        a = words[n - 3].toInt();
        b = words[n - 1].toInt();
        return Joined(words, 0, n - 3);
    }
    return side;
}

// Where a separator word stands in the title, and which kind it is.
struct Separator
{
    qsizetype at = -1;
    qsizetype length = 0;
    std::int16_t firstHomeAway = 0; // 2 after "vs", 1 after "@" / "at"
};

Separator FindSeparator(const QString &t)
{
    static constexpr struct
    {
        const char *word;
        std::int16_t firstHomeAway;
    } Words[] = {{" vs. ", 2}, {" vs ", 2}, {" v. ", 2}, {" v ", 2}, {" versus ", 2}, {" at ", 1}};
    // One pass over the blanks: this runs for every event of a calendar.
    const QStringView view(t);
    for (qsizetype i = 0; i < view.size(); ++i) {
        if (view[i] == u'@')
            return {i, 1, 1};
        if (view[i] != u' ' || i + 1 >= view.size())
            continue;
        const QChar next = view[i + 1].toLower();
        if (next != u'v' && next != u'a')
            continue;
        for (const auto &w : Words) {
            const QLatin1String word(w.word);
            if (view.mid(i).startsWith(word, Qt::CaseInsensitive))
                return {i, word.size(), w.firstHomeAway};
        }
    }
    return {};
}

// "vs Tigers", "@ Tigers", "at Tigers": the opponent alone, and our home/away code.
bool OpponentOnly(const QString &t, EventTitle &title)
{
    static constexpr struct
    {
        const char *word;
        std::int16_t code;
    } Leads[] = {{"vs. ", 2}, {"vs ", 2}, {"v. ", 2}, {"versus ", 2}, {"at ", 1}};
    QString rest;
    std::int16_t code = 0;
    if (t.startsWith(u'@')) {
        rest = t.mid(1).trimmed();
        code = 1;
    } else {
        for (const auto &l : Leads) {
            const QLatin1String word(l.word);
            if (t.startsWith(word, Qt::CaseInsensitive)) {
                rest = t.mid(word.size()).trimmed();
                code = l.code;
                break;
            }
        }
    }
    if (code == 0)
        return false;
    int us = -1;
    int them = -1;
    rest = TakeTrailingPair(rest, us, them);
    if (!HasLetter(rest))
        return false;
    title.form = EventTitle::OpponentOnly;
    title.second = rest;
    title.firstHomeAway = code;
    title.firstScore = us;
    title.secondScore = them;
    return true;
}

// "Lions 21 Tigers 14" or "Lions 21-14 Tigers": both teams and the result, home/away not said.
bool ResultOnly(const QString &t, EventTitle &title)
{
    const Words words = QStringView(t).split(u' ');
    const qsizetype n = words.size();
    // Whether the words before i, and from i on, hold a letter: each split is tried in turn,
    // and a title of thousands of numbers must not join them all for every one.
    std::vector<char> letterBefore(std::size_t(n + 1), 0);
    std::vector<char> letterFrom(std::size_t(n + 1), 0);
    for (qsizetype i = 0; i < n; ++i)
        letterBefore[std::size_t(i + 1)] = letterBefore[std::size_t(i)] || HasLetter(words[i]);
    for (qsizetype i = n - 1; i >= 0; --i)
        letterFrom[std::size_t(i)] = letterFrom[std::size_t(i + 1)] || HasLetter(words[i]);
    auto letterIn = [&](qsizetype from, qsizetype to) {
        // Only the two ends are asked for: the words up to the end, or those from a start.
        return to == n ? bool(letterFrom[std::size_t(from)]) : bool(letterBefore[std::size_t(to)]);
    };
    int a = -1;
    int b = -1;
    for (qsizetype i = 1; i + 1 < n; ++i) {
        if (SplitScorePair(words[i], a, b) && letterIn(0, i) && letterIn(i + 1, n)) {
            title = {EventTitle::TwoTeams, Joined(words, 0, i), Joined(words, i + 1, n), 0, a, b};
            return true;
        }
        if (i + 3 < n && IsScore(words[i]) && words[i + 1].size() == 1 && IsDash(words[i + 1][0])
            && IsScore(words[i + 2]) && letterIn(0, i) && letterIn(i + 3, n)) {
            title = {EventTitle::TwoTeams,
                     Joined(words, 0, i),
                     Joined(words, i + 3, n),
                     0,
                     words[i].toInt(),
                     words[i + 2].toInt()};
            return true;
        }
    }
    // Name, score, name, score: the second name is what lies between the last two scores.
    if (n >= 4 && IsScore(words[n - 1])) {
        // The words from i + 1 up to the last one hold a letter when a letter lies there.
        qsizetype lastLetter = -1;
        for (qsizetype i = n - 2; i >= 0 && lastLetter < 0; --i)
            if (HasLetter(words[i]))
                lastLetter = i;
        for (qsizetype i = n - 3; i >= 1; --i)
            if (IsScore(words[i]) && letterIn(0, i) && lastLetter > i) {
                title = {EventTitle::TwoTeams,
                         Joined(words, 0, i),
                         Joined(words, i + 1, n - 1),
                         0,
                         words[i].toInt(),
                         words[n - 1].toInt()};
                return true;
            }
    }
    return false;
}

// " - " splits (and " – "): the parts, with a score's dash ("3 - 2") kept inside its part.
QStringList DashParts(const QString &t)
{
    if (!t.contains(QLatin1String(" - ")) && !t.contains(QStringLiteral(" \u2013 ")))
        return {t};
    static const QRegularExpression dash(QStringLiteral(" [-\u2013] "));
    QStringList parts = t.split(dash);
    QStringList merged;
    for (const QString &p : std::as_const(parts)) {
        if (!merged.isEmpty()) {
            const QStringList before = merged.back().split(u' ');
            const QStringList after = p.split(u' ');
            if (IsScore(before.back()) && IsScore(after.front())) {
                merged.back() += QStringLiteral(" - ") + p;
                continue;
            }
        }
        merged += p;
    }
    return merged;
}

// The game in one part of a title, once its decorations are off: both teams, or the opponent.
bool ReadGame(QString t, EventTitle &title, TitleDecorations &d)
{
    title = EventTitle {};
    t = TakeTrailingBrackets(TakeLeadingBrackets(t, d), d, true);
    if (t.isEmpty())
        return false;
    // "Lions - Tigers : 3 - 2"
    const qsizetype colon = t.lastIndexOf(QStringLiteral(" : "));
    if (colon > 0 && d.first < 0) {
        if (const auto r = ReadResult(t.mid(colon + 3)); r && (r->scored() || r->postponed)) {
            d.first = r->first;
            d.second = r->second;
            d.letter = r->letter;
            if (r->postponed)
                d.extra = r->extra;
            t = t.left(colon).trimmed();
        }
    }
    // "Match Versus Tigers", "Game vs Tigers": the opponent, home or away not said.
    for (const char *lead : {"match versus ",
                             "match vs. ",
                             "match vs ",
                             "game versus ",
                             "game vs. ",
                             "game vs ",
                             "match against ",
                             "game against "}) {
        const QLatin1String l(lead);
        if (t.size() > l.size() && t.startsWith(l, Qt::CaseInsensitive)) {
            const QString rest = CleanSide(t.mid(l.size()), d);
            if (!HasLetter(rest))
                return false;
            title.form = EventTitle::OpponentOnly;
            title.second = rest;
            return true;
        }
    }
    if (OpponentOnly(t, title)) {
        title.second = CleanSide(title.second, d);
        return HasLetter(title.second);
    }

    const Separator sep = FindSeparator(t);
    if (sep.at > 0) {
        QString first = t.left(sep.at).trimmed();
        QString second = t.mid(sep.at + sep.length).trimmed();
        int a = -1;
        int b = -1;
        const QString firstName = TakeTrailingScore(first, a);
        const QString secondName = TakeTrailingScore(second, b);
        if (a >= 0 && b >= 0) {
            first = firstName;
            second = secondName;
        } else {
            a = b = -1;
            second = TakeTrailingPair(second, a, b);
        }
        // "League - Lions vs Tigers - Homecoming": the parts beside the teams are tags.
        const QStringList before = DashParts(first);
        const QStringList after = DashParts(second);
        if (before.size() > 1) {
            d.tags += before.mid(0, before.size() - 1);
            first = before.back();
        }
        if (after.size() > 1) {
            d.tags += after.mid(1);
            second = after.front();
        }
        first = CleanSide(first, d);
        second = CleanSide(second, d);
        if (HasLetter(first) && HasLetter(second)) {
            title = {EventTitle::TwoTeams, first, second, sep.firstHomeAway, a, b};
            return true;
        }
    }
    // "Lions - Tigers", "LaLiga - Lions - Tigers": the home team first, a competition before.
    const QStringList parts = DashParts(t);
    if (parts.size() >= 2) {
        const QString first = CleanSide(parts[parts.size() - 2], d);
        QString second = parts.back();
        int a = -1;
        int b = -1;
        second = CleanSide(TakeTrailingPair(second, a, b), d);
        if (HasLetter(first) && HasLetter(second)) {
            d.tags += parts.mid(0, parts.size() - 2);
            title = {EventTitle::TwoTeams, first, second, 2, a, b};
            return true;
        }
    }
    // "FRA Postponed SCO"
    static const QRegularExpression notPlayed(QStringLiteral(" (postponed|cancelled|canceled|abandoned|p - p|ppd) "),
                                              QRegularExpression::CaseInsensitiveOption);
    const bool mayNotBePlayed = t.contains(QLatin1String("ostpon"), Qt::CaseInsensitive)
            || t.contains(QLatin1String("ancel"), Qt::CaseInsensitive)
            || t.contains(QLatin1String("bandon"), Qt::CaseInsensitive)
            || t.contains(QLatin1String(" p - p "), Qt::CaseInsensitive)
            || t.contains(QLatin1String(" ppd "), Qt::CaseInsensitive);
    if (const auto m = mayNotBePlayed ? notPlayed.match(t) : QRegularExpressionMatch(); m.hasMatch()) {
        const QString first = CleanSide(t.left(m.capturedStart()), d);
        const QString second = CleanSide(t.mid(m.capturedEnd()), d);
        if (HasLetter(first) && HasLetter(second)) {
            title = {EventTitle::TwoTeams, first, second, 0, -1, -1};
            title.unordered = true;
            title.postponed = true;
            d.extra = m.captured(1).startsWith(u'c', Qt::CaseInsensitive) ? QStringLiteral("Cancelled")
                                                                          : QStringLiteral("Postponed");
            return true;
        }
    }
    if (ResultOnly(t, title)) {
        title.first = CleanSide(title.first, d);
        title.second = CleanSide(title.second, d);
        title.unordered = true;
        return HasLetter(title.first) && HasLetter(title.second);
    }
    // "Tigers (Away)": a game against them.
    if (d.ourHomeAway >= 0 && HasLetter(t)) {
        title.form = EventTitle::OpponentOnly;
        title.second = CleanSide(t, d);
        return true;
    }
    return false;
}

} // namespace

EventTitle ParseEventTitle(QStringView summary)
{
    EventTitle title;
    QString t = TitleWithoutSymbols(summary.toString().simplified());
    if (t.isEmpty())
        return title;
    bool cancelled = false;
    bool postponed = false;
    // "CANCELLED: Lions vs Tigers", "POSTPONED - Lions vs Tigers"
    static const QRegularExpression status(QStringLiteral("^(cancelled|canceled|postponed)\\s*[:\\-–]\\s*"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QChar lead0 = t[0].toLower();
    if (const auto m = lead0 == u'c' || lead0 == u'p' ? status.match(t) : QRegularExpressionMatch(); m.hasMatch()) {
        (m.captured(1).startsWith(u'p', Qt::CaseInsensitive) ? postponed : cancelled) = true;
        t = t.mid(m.capturedEnd()).trimmed();
    }
    TitleDecorations d;
    t = TakeLeadingBrackets(t, d);
    // "Friendly: Lions vs Tigers": a few words before a colon are the competition.
    static const QRegularExpression lead(QStringLiteral("^([^:|@]{1,40}?):\\s+"));
    if (const auto m = t.contains(u':') ? lead.match(t) : QRegularExpressionMatch();
        m.hasMatch() && m.captured(1).split(u' ').size() <= 4 && FindSeparator(m.captured(1)).at < 0) {
        EventTitle probe;
        TitleDecorations probeDecorations;
        if (ReadGame(t.mid(m.capturedEnd()), probe, probeDecorations)) {
            d.tags += m.captured(1).trimmed();
            t = t.mid(m.capturedEnd());
        }
    }
    // "U21C POOL B M03 | NED - AUT", "HOME - AWAY | 2. Bundesliga | 32. Spieltag": the part that
    // is a game, the others tags.
    const QStringList segments
            = t.contains(u'|') ? t.split(QStringLiteral(" | "), Qt::SkipEmptyParts) : QStringList {t};
    qsizetype game = -1;
    for (qsizetype i = 0; i < segments.size() && game < 0; ++i) {
        TitleDecorations tried = d;
        if (ReadGame(segments[i].trimmed(), title, tried)) {
            game = i;
            d = tried;
        }
    }
    if (game < 0) {
        title = EventTitle {};
        return title;
    }
    QStringList tags = d.tags;
    for (qsizetype i = 0; i < segments.size(); ++i)
        if (i != game)
            tags += segments[i].trimmed();
    title.tags.clear();
    for (const QString &tag : std::as_const(tags))
        if (!tag.trimmed().isEmpty())
            title.tags += tag.trimmed();
    title.ourHomeAway = d.ourHomeAway;
    title.cancelled = cancelled;
    title.postponed = title.postponed || postponed;
    if (title.firstScore < 0 && d.first >= 0) {
        title.firstScore = d.first;
        title.secondScore = d.second;
    }
    title.letter = d.letter;
    if (title.extra.isEmpty())
        title.extra = d.extra;
    return title;
}
