#include "BenchMain.h"
#include "BenchSeasons.h"
#include "season/TeamFile.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

void ReadTeamFileFromMemory(benchmark::State &state)
{
    const QByteArray bytes = WriteTeamFileBytes(FullSeason());
    for (auto _ : state) {
        auto season = ReadTeamFileBytes(bytes);
        benchmark::DoNotOptimize(season);
    }
}
BENCHMARK(ReadTeamFileFromMemory);

void ReadTeamFileFromDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    SaveTeamFileAtomic(path, FullSeason());
    for (auto _ : state) {
        auto season = ReadTeamFileFrom(path);
        benchmark::DoNotOptimize(season);
    }
}
BENCHMARK(ReadTeamFileFromDisk);

void WriteTeamFileToDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    const Season season = FullSeason();
    for (auto _ : state) {
        auto failure = SaveTeamFileAtomic(path, season);
        benchmark::DoNotOptimize(failure);
    }
}
BENCHMARK(WriteTeamFileToDisk);

const bool registered = [] {
    AddFigure({"read a team file, 200 games, from memory", "ReadTeamFileFromMemory", 100});
    AddFigure({"read a team file, 200 games, from disk", "ReadTeamFileFromDisk", 100});
    AddFigure({"write a team file to disk (temporary file and rename)", "WriteTeamFileToDisk", 1000});
    return true;
}();

} // namespace
