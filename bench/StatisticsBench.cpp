#include "BenchFloors.h"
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

// Pure computation has no floor of its own kind: it is judged against the machine's fill of the
// screen image, its target the absolute 20 us it had over the 0.18 ms that fill takes on the
// machine of the README's table.
const bool registered = [] {
    AddFigure({"ComputeStatistics, 200 played games", "ComputeStatistics200", 0.11, FillFloor});
    return true;
}();

} // namespace
