#pragma once

#include "season/Season.h"

#include <QStringList>

// A season from a line of games: "5-3H 2-4A 6-6 3-?" is a home win, an away loss, a 6-6 game
// with no home/away code and a game with only our score. Rows follow from game 1; the season
// is `numGames` long (at least the games given) and LastResultGame is found as the editor does.
inline Season SeasonFromText(const QString &games, int trackTies = 0, int numGames = 0)
{
    Season s;
    s.TrackTies = static_cast<std::int16_t>(trackTies);
    const QStringList tokens = games.split(u' ', Qt::SkipEmptyParts);
    s.NumGames = static_cast<std::int16_t>(std::max<int>({numGames, int(tokens.size()), 1}));
    int g = 1;
    for (QString t : tokens) {
        std::int16_t homeAway = 0;
        if (t.endsWith(u'H'))
            homeAway = 2;
        else if (t.endsWith(u'A'))
            homeAway = 1;
        if (homeAway != 0)
            t.chop(1);
        const QStringList scores = t.split(u'-');
        auto score = [](const QString &v) { return static_cast<std::int16_t>(v == u'?' ? -1 : v.toInt()); };
        s.TeamScore[g] = score(scores.value(0));
        s.OppScore[g] = score(scores.value(1));
        s.HomeAway[g] = homeAway;
        s.Opponent[g] = QStringLiteral("Rivals");
        ++g;
    }
    s.FindLastPlayedGame();
    return s;
}

// 22 of 25 games played, ties not tracked (6-6 and 4-4 count as wins), home games odd, game
// 23 with one score only. 15-7: home 8-3, away 7-4; last game lost.
inline Season SeasonWithoutTies()
{
    return SeasonFromText(QStringLiteral("5-3H 2-4A 6-6H 1-0A 3-7H 4-2A 8-1H 0-2A 3-2H 2-5A 7-3H 4-4A "
                                         "6-1H 5-1A 2-3H 6-0A 3-1H 2-1A 0-4H 5-2A 4-3H 1-2A 3-?H"),
                          0,
                          25);
}

// 8 of 12 games played with ties tracked: 3-2-3, home 0-2-2, away 3-0-1 (one game without a
// home/away code); the last two games unbeaten.
inline Season SeasonWithTies()
{
    return SeasonFromText(QStringLiteral("2-2H 3-1A 0-1H 1-1A 4-2 2-3H 5-5H 1-0A"), 1, 12);
}
