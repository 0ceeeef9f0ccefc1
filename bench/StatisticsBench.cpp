#include "BenchMain.h"
#include "BenchSeasons.h"
#include "results/Statistics.h"

#include <benchmark/benchmark.h>

namespace {

void ComputeStatistics200(benchmark::State &state)
{
    const Season season = FullSeason();
    Statistics stats;
    for (auto _ : state) {
        ComputeStatistics(season, stats);
        benchmark::DoNotOptimize(stats.PlayedGames);
    }
}
BENCHMARK(ComputeStatistics200);

const bool registered = [] {
    AddFigure({"ComputeStatistics, 200 played games", "ComputeStatistics200", 20});
    return true;
}();

} // namespace
