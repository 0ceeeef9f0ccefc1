#pragma once

#include "season/Season.h"

// n played games; game i scores (i % 4, 2), home and away in turn.
inline Season SeasonOf(int n)
{
    Season s;
    s.NumGames = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        s.TeamScore[i] = static_cast<std::int16_t>(i % 4);
        s.OppScore[i] = 2;
        s.HomeAway[i] = static_cast<std::int16_t>(1 + i % 2);
    }
    s.FindLastPlayedGame();
    return s;
}
