#pragma once

#include "plots/NiceAxisRange.h"
#include "plots/PlotDefinitions.h"
#include "results/Statistics.h"

// The two axes as the last full drawing of the plot set them; the cursor and the printout
// reuse them.
struct AxisState
{
    double GameAxisLow = 0, GameAxisHigh = 1, GameAxisStep = 1;
    int GameAxisIntervals = 1;
    double ValueAxisLow = 0, ValueAxisHigh = 1, ValueAxisStep = 1;
    int ValueAxisIntervals = 1;
};

// Everything the plots menu, the plot display and the printout keep between events.
struct PlotState
{
    int PlotsActive = 0;
    int PlotNumber = 1;
    int PlotGameCount = 0; // games 1..PlotGameCount are plotted
    PlotDefinition def = LoadPlotDefinition(1);
    AxisState axis;
    int SelectedGame = 1;
    int CursorGame = 1;
    int PlotReady = 0;
};

// Loads plot k and fixes the number of games it shows.
void ChoosePlot(PlotState &plot, int k, const Statistics &stats);

// Value of series i (1 or 2) at game k.
inline double SeriesValue(const Statistics &stats, const PlotDefinition &def, int k, int i)
{
    return stats.GameSeries[static_cast<std::size_t>(k)]
                           [static_cast<std::size_t>(def.PlotColumn[static_cast<std::size_t>(i)])];
}

// The game axis for `gameCount` games.
AxisRange GameAxisRange(int gameCount);
// The value axis from the plotted data (0 always inside on a bars plot).
AxisRange ValueAxisRange(const PlotDefinition &def, const Statistics &stats, int gameCount);
// Both axes into the plot's axis state, game axis first.
void ComputePlotAxes(PlotState &plot, const Statistics &stats);
