#pragma once

#include "draw/Canvas.h"
#include "history/SeasonsComparison.h"

#include <vector>
#include <QStringList>

// The comparison is shown a page at a time; Page Down goes on to the next. A few seasons share
// the first page with their plot; more have the table, then the plot, on pages of their own.
// The opponents come last.
enum class ComparisonPageKind { SeasonsAndPlot, Seasons, Plot, Opponents };

struct ComparisonPage
{
    ComparisonPageKind kind = ComparisonPageKind::Seasons;
    int first = 0; // the first season or opponent of the page (0-based)
    int count = 0;
    bool allTime = false; // the all-time line ends the seasons table here
};

inline constexpr int SeasonsWithPlotAtMost = 5;
inline constexpr int SeasonRowsPerPage = 13;
inline constexpr int PlotSeasonsPerPage = 20;
inline constexpr int OpponentRowsPerPage = 15;

// The pages of the comparison, in order; never empty.
std::vector<ComparisonPage> ComparisonPages(const SeasonsComparison &comparison);

// The plot's area inside its frame on a page that has one.
CanvasArea ComparisonPlotArea(const ComparisonPage &page);
// Where the page leaves room for the screen's buttons.
CanvasArea ComparisonButtonsArea(ComparisonPageKind kind);
// Where every page leaves room for the screen's scroll bar through the pages: the right edge.
CanvasArea ComparisonScrollArea();

// The size of the tables' texts, of the page number and of the plot's legend, as a fraction of
// the base font size: that of the opponent screen's game rows.
inline constexpr double ComparisonTableFont = 0.9;

// Page `index` of `pages`, the whole of it, from the comparison alone. Tables are written at
// ComparisonTableFont of `baseFontSize`.
void DrawComparisonPage(Canvas &canvas,
                        const SeasonsComparison &comparison,
                        const std::vector<ComparisonPage> &pages,
                        int index,
                        double baseFontSize);

// What page `index` says in words, from the same texts its drawing writes: for a screen reader.
struct ComparisonPageText
{
    QString title; // "4 SEASONS COMPARED:", "ALL-TIME RECORD AGAINST 12 OPPONENTS:"; the plot's own
    QString pageNumber; // "Page 1 of 3"; empty for a comparison of one page
    // The table of the page, if it has one: its column heads and its rows, each led by its season
    // (or "All seasons") or opponent.
    QString tableName;
    QStringList heads;
    std::vector<QStringList> rows;
    // What stands in place of a table that has no rows: "No opponents found."
    QStringList lines;
    // The plot of the page, if it has one: its title, then a line per season of its legend.
    QString plotTitle;
    QStringList plotLines;
    // Where each lies on the canvas.
    CanvasArea titleArea;
    CanvasArea tableArea;
    CanvasArea plotArea;
    CanvasArea legendArea;
};
ComparisonPageText ComparisonPageTexts(const SeasonsComparison &comparison,
                                       const std::vector<ComparisonPage> &pages,
                                       int index);
