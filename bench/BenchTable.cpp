#include "BenchTable.h"

#include <cstdio>

std::string FormatMicros(double micros)
{
    char buffer[64];
    if (micros >= 1000.0)
        std::snprintf(buffer, sizeof buffer, "%.2f ms", micros / 1000.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f us", micros);
    return buffer;
}

std::string FormatRatio(double ratio)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ratio < 0.1 ? "%.4f" : "%.3f", ratio);
    return buffer;
}

std::string FormatRatioTarget(double target)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, target < 0.1 ? "<= %.4f" : "<= %.2f", target);
    return buffer;
}

void PrintFloorHeading(const std::string &floor)
{
    std::printf("\nagainst %s\n", floor.c_str());
    std::printf("  %-58s %11s %11s %8s %10s\n", "figure", "measured", "floor", "ratio", "target");
}

bool PrintFigureRow(const std::string &label,
                    const std::string &measured,
                    const std::string &floor,
                    const std::string &ratio,
                    const std::string &target,
                    bool ok)
{
    std::printf("  %-58s %11s %11s %8s %10s  %s\n",
                label.c_str(),
                measured.c_str(),
                floor.c_str(),
                ratio.c_str(),
                target.c_str(),
                ok ? "ok" : "MISSED");
    std::fflush(stdout);
    return ok;
}
