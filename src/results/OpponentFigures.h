#pragma once

#include "season/Season.h"

#include <array>
#include <cstdint>
#include <QString>

// The results against the chosen opponent: what the results screen (screen code 9) and its
// printout show, worked out when the opponent is chosen, and the game window's place.
struct OpponentResults
{
    static constexpr int MaxEntries = 40;
    static constexpr int OppWindowRows = 11;

    // " 3 Scheduled Games with Tigers"
    QString ResultsTitle;
    std::int16_t OppGameCount = 0;
    std::array<std::int16_t, MaxEntries + 1> OppGameNo {};
    std::array<std::int16_t, MaxEntries + 1> OppGameResult {}; // -1 none, 0 loss, 1 win, 2 equal
    std::int16_t OppPlayed = 0;
    std::int16_t OppHomeGames = 0, OppHomeWins = 0, OppHomeTies = 0;
    std::int16_t OppAwayGames = 0, OppAwayWins = 0, OppAwayTies = 0;
    // Sums of up to 200 scores do not fit 16 bits.
    int OppTeamPoints = 0, OppOppPoints = 0;
    double OppTeamAverage = 0.0, OppOppAverage = 0.0;
    int OppListTop = 1, OppListBottom = 0;

    // V: the rows the game window shows.
    int windowRows() const { return OppGameCount < OppWindowRows ? OppGameCount : OppWindowRows; }
};

// The record and averages against `chosenOpponent`, its title, and the window at entry 1.
void ComputeOpponentResults(const Season &season, const QString &chosenOpponent, OpponentResults &results);
// " 3 Scheduled Games with Tigers": the results title of the opponent screen and printout.
QString OpponentResultsTitle(const OpponentResults &results, const QString &chosenOpponent);
// Moves the game window so that its top entry is `value`, or as near as keeps 11 consecutive
// entries in it. Returns whether the entries shown changed.
bool SetOpponentWindowTop(OpponentResults &results, int value);

// One column of the opponent summary: overall, home or away.
struct OpponentRecord
{
    int won = 0;
    int lost = 0;
    int tied = 0;
};
// The overall, home and away columns, in that order.
std::array<OpponentRecord, 3> OpponentRecords(const OpponentResults &results);

// "W", "L" or "T" for a game result code; an equal score shows "T" even when ties are not
// tracked and the totals count it as a win.
QString OpponentResultLetter(int result);
