#pragma once

#include "results/NothingToShow.h"
#include "results/Statistics.h"
#include "season/Season.h"

#include <array>
#include <optional>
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

// One line of the record. Without ties tracked a line has no tied count and its losses are
// the games not won.
struct RecordFigures
{
    int won = 0;
    int lost = 0;
    int tied = 0;
    double fraction = 0;
    // A last-N line shows only once more than N games are played.
    bool shown = true;
};

// The lines of the record, in the order the summary shows them.
enum class SummaryRecord { Overall, Home, Away, Predicted, Last5, Last10, Last20 };
inline constexpr int SummaryRecordCount = 7;

// A streak or scoring line: overall (or average), home (or high), away (or low).
struct StreakFigures
{
    int overall = 0;
    int home = 0;
    int away = 0;
};
struct ScoringFigures
{
    double average = 0;
    int high = 0;
    int low = 0;
};

// Everything the summary screen and its printout show, worked out once from the season and
// its statistics when the summary is entered, so that drawing and printing only read it.
struct SummaryFigures
{
    QString ResultsTitle;
    SummaryLayout layout;
    bool tiesTracked = false;
    std::array<RecordFigures, SummaryRecordCount> records {};
    StreakDisplay current;
    StreakFigures longestWin;
    StreakFigures longestLoss;
    ScoringFigures team;
    ScoringFigures opponent;

    const RecordFigures &record(SummaryRecord line) const { return records[static_cast<std::size_t>(line)]; }
};

SummaryFigures SummaryFiguresFor(const Season &season, const Statistics &stats);

// Why the Summary command has nothing to show, if so: no game has a result, or none up to
// LastResultGame has both scores. Brings stale statistics up to date for the second check.
std::optional<NothingToShow> SummaryRefusal(const Season &season, Statistics &stats);
