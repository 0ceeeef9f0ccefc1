#pragma once

#include "plots/PlotSeries.h"

#include <QList>

// Where the plot printout's drawing puts its value grid and its games, in the page's columns
// (page width / 85) and lines (page height / 60).
namespace PlotGrid {

// The value axis columns from the low tick (10.5) to the high one (75.5).
inline QList<double> ValueColumns(const AxisState &axis)
{
    QList<double> columns;
    for (int j = 0; j <= axis.ValueAxisIntervals; ++j)
        columns << 10.5 + 65.0 * j / axis.ValueAxisIntervals;
    return columns;
}

// The line position of game k of n (k may lie between games): game 1 at 8.5, game n at 52.5.
inline double GameLine(double k, int n)
{
    return n <= 1 ? 8.5 : 8.5 + 44.0 * (k - 1) / (n - 1);
}

} // namespace PlotGrid
