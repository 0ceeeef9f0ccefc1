#pragma once

#include "draw/Canvas.h"
#include "draw/PrinterPage.h"
#include "results/ProgramState.h"

#include <QString>

// Height of the summary panel and where its streak block starts: each last-N line shown
// adds a row above the streaks.
struct SummaryLayout
{
    int SummaryPanelRows = 18;
    int StreakRowOffset = 9;
};
SummaryLayout SummaryLayoutFor(int playedGames);

// Top of both summary buttons in canvas units.
double SummaryButtonTop(const SummaryLayout &layout);

// The current streaks as the summary shows them: a losing run wins over an unbeaten one.
struct StreakDisplay
{
    QString CurStreakWord;
    int CurStreakLength = 0;
    QString HomeStreakLetter;
    int HomeStreakLength = 0;
    QString AwayStreakLetter;
    int AwayStreakLength = 0;
};
StreakDisplay SummaryStreaks(const Statistics &stats);

// "RESULTS AFTER 12 OF 20 GAMES:"
QString SummaryResultsTitle(const Season &season, const Statistics &stats);

// num / den (both at least 0, den above 0) rounded half up to `decimals` places, given as the
// double nearest that decimal, so a format with as many decimals shows the exact rounding:
// 41 / 80 shows .513 where the double nearest .5125 lies just under it.
double RoundedRatio(long long num, long long den, int decimals);

// The whole summary screen; sets ResultsTitle.
void DrawTeamSummary(Canvas &canvas, ProgramState &state);

// The whole summary printout, header to end of document; sets ResultsTitle as the screen
// does. False when the printer failed.
bool PrintTeamSummary(PrinterPage &page, ProgramState &state);
