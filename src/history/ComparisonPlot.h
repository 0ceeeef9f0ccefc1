#pragma once

#include "draw/Canvas.h"
#include "history/ComparisonDrawing.h"
#include "history/SeasonsComparison.h"

#include <QString>
#include <QStringList>

// The plot of a comparison's page: each season's running winning fraction over the games
// played, drawn in a colour and with markers of its own, and the legend to the right of it.

// How season i (0-based, in the comparison's order) is drawn on a plot: a palette colour and one
// of ComparisonMarkerCount markers. Fifty seasons in a row never share both.
inline constexpr int ComparisonMarkerCount = 5;
struct SeasonStyle
{
    int color = 0;
    int marker = 0;
};
SeasonStyle ScreenSeasonStyle(int season);

// The plot's title, over its legend.
extern const QString ComparisonPlotTitle;

// The legend's panel, from `top` down to the foot of the page.
CanvasArea ComparisonLegendArea(double top);

// The plot of the page's seasons in `area`, its legend from `legendTop` with `pageText` under
// its title.
void DrawComparisonPlot(Canvas &canvas,
                        const SeasonsComparison &c,
                        const ComparisonPage &page,
                        const CanvasArea &area,
                        double legendTop,
                        const QString &pageText,
                        double baseFontSize);

// What the plot of the page says in words: a line a season of its legend, or that no game has
// a result.
QStringList ComparisonPlotLines(const SeasonsComparison &c, const ComparisonPage &page);
