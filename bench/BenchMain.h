#pragma once

#include <string>

// A figure of the performance table: the benchmark that measures it, its target, and for a
// ratio figure the benchmark it is compared with.
struct Figure
{
    std::string label;
    std::string benchmark;
    double targetMicros = 0; // time target, or the ratio target when `against` is set
    std::string against;
};

// Adds a figure to the table printed after the run.
void AddFigure(Figure figure);
