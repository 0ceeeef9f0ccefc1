#pragma once

#include "draw/Canvas.h"
#include "plots/PlotRender.h"
#include "plots/PlotSeries.h"
#include "results/Statistics.h"
#include "season/Season.h"

#include <functional>
#include <QString>

inline constexpr int PanelLabelCount = 23;

// Where the information panel's label plabel(i) lies, in canvas units, how its text is aligned
// in it and in which colour it is written (on black).
struct PanelLabelPlace
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 14;
    bool centred = false; // else right-aligned
    int color = 0;
};

// The place of plabel(i), i = 0..22. Widths given as the width of a text are measured with
// `widthOf`, in canvas units in the labels' font; the third column (10, 13, 16) moves right
// and narrows when ties are tracked, since it shows a count then instead of a fraction.
PanelLabelPlace PanelLabelPlaceFor(int i, bool tiesTracked, const std::function<double(const QString &)> &widthOf);

// Whether plabel(i) is shown with the plot: all but the second series' value when the plot
// has one series only.
bool PanelLabelShown(int i, const PlotDefinition &def);

// The panel labels of the selected game written onto the canvas where the plot display's
// label controls show them: each label a black box in the base font, its text centred or
// right-aligned and centred vertically. A picture of the display then reads as the screen.
void DrawPanelLabels(
        Canvas &canvas, const PlotState &plot, const Season &season, const Statistics &stats, double baseFontSize);
