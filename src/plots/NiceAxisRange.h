#pragma once

#include <QString>

// An axis with ticks at low, low + step, ..., high: intervals + 1 ticks.
struct AxisRange
{
    double low = 0;
    double high = 1;
    double step = 1;
    int intervals = 1;
};

// Round axis limits and step for data from `low` to `high`, aiming at `targetIntervals`
// intervals; `widen` keeps the data off the limits (the value axis of a bars plot).
AxisRange NiceAxisRange(double targetIntervals, double low, double high, bool widen);

// A tick value as its label: rounded to hundredths, plain decimal, " " before a value that
// is not negative (" .25", " 1.5", "-5", " 0").
QString TickLabelText(double value);
// A game-axis label: the tick label without its sign position ("2", ".5").
QString GameTickLabelText(double value);
