#pragma once

#include <string>
#include <utility>

// A figure of the performance table: the benchmark that measures it, its target, and for a
// ratio figure the benchmark it is compared with.
struct Figure
{
    Figure(std::string label, std::string benchmark, double targetMicros, std::string against = {})
        : label(std::move(label))
        , benchmark(std::move(benchmark))
        , targetMicros(targetMicros)
        , against(std::move(against))
    { }

    std::string label;
    std::string benchmark;
    double targetMicros = 0; // time target, or the ratio target when `against` is set
    std::string against;
};

// Adds a figure to the table printed after the run.
void AddFigure(Figure figure);
