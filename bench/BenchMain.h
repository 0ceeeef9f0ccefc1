#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <utility>

// A figure of the performance table: the benchmark that measures it, the floor benchmark it is
// judged against and the target for their ratio. The floor runs in the same program, so both
// meet the same machine and the same load.
struct Figure
{
    Figure(std::string label, std::string benchmark, double target, std::string floor = {})
        : label(std::move(label))
        , benchmark(std::move(benchmark))
        , target(target)
        , floor(std::move(floor))
    { }

    std::string label;
    std::string benchmark;
    // The ratio target; a figure without a floor has a time target in microseconds instead,
    // which holds on one machine only.
    double target = 0;
    std::string floor;
};

// Adds a figure to the table printed after the run.
void AddFigure(Figure figure);
// Names what a floor benchmark measures, for the table's headings. Floors of one description
// (the full drawing of each plot) share a heading.
void AddFloor(std::string benchmark, std::string description);

// The seconds one call of `work` takes.
template<typename F>
double SecondsOf(F &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Hands the table the floor this benchmark measured beside each of its iterations, in
// `totalSeconds` over them all; the figure is then judged against it rather than against the
// floor's own run, which met the machine at another moment.
void ReportFloorBeside(benchmark::State &state, const std::string &floor, double totalSeconds);
