#pragma once

#include <string>

// The table every benchmark program prints: figures in groups under the floor they are judged
// against, each beside that floor measured in the same run. The absolute figures are there to
// read; the verdict is on the ratios, so it holds on a slower or busier machine.

// "0.46 ms", "51.20 us".
std::string FormatMicros(double micros);
// "1.234".
std::string FormatRatio(double ratio);
// "<= 1.50".
std::string FormatRatioTarget(double target);

// The heading of a group: what its figures are measured against.
void PrintFloorHeading(const std::string &floor);
// One figure: its absolute measure, the floor's, their ratio and the target the verdict is on.
// Returns `ok`.
bool PrintFigureRow(const std::string &label,
                    const std::string &measured,
                    const std::string &floor,
                    const std::string &ratio,
                    const std::string &target,
                    bool ok);
