#pragma once

#include "draw/Color.h"

#include <array>
#include <QString>

// One of the eight plots. Index 0 of the per-series arrays is unused so that series are
// numbered 1 and 2 as everywhere else.
struct PlotDefinition
{
    enum Style { Lines = 0, Bars = 1 };

    QString PlotTitle;
    QString PlotLongTitle;
    int SeriesCount = 1;
    std::array<int, 3> PlotColumn {}; // GameSeries column of series 1 and 2
    std::array<QString, 3> SeriesLegend; // "" for an absent second series
    QString PlotValueFormat;
    int PlotStyle = Lines;
    int VerticalGrid = 0;
    int HorizontalGrid = 1;
    std::array<int, 3> SeriesColor {0, PaletteIndex::LightBlue, PaletteIndex::LightRed};

    bool isBars() const { return PlotStyle == Bars; }
};

inline constexpr int PlotCount = 8;

// The definition of plot k, 1..8 (plot 1 for anything else).
PlotDefinition LoadPlotDefinition(int k);

// The caption of the plots menu's button plot_title(i), i = 0..8, its access key marked with
// "&": buttons 0 to 7 choose plots 1 to 8, button 8 leaves the plots.
QString PlotButtonCaption(int i);
