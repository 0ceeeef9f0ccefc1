#include "BenchFloors.h"
#include "BenchMain.h"
#include "BenchSeasons.h"
#include "season/TeamFile.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

// The team file read and written, each beside its bytes read or written by plain system calls
// in the same iteration, so both meet the disk at the same moment.
namespace {

void ReadTeamFileFromMemory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    SaveTeamFileAtomic(path, FullSeason());
    const QByteArray bytes = WriteTeamFileBytes(FullSeason());
    std::vector<char> buffer;
    double floor = 0;
    for (auto _ : state) {
        floor += SecondsOf([&] { ReadBytesPlainly(path.toLocal8Bit(), buffer); });
        state.SetIterationTime(SecondsOf([&] {
            auto season = ReadTeamFileBytes(bytes);
            benchmark::DoNotOptimize(season);
        }));
    }
    ReportFloorBeside(state, ReadFloor, floor);
}
BENCHMARK(ReadTeamFileFromMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReadTeamFileFromDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    SaveTeamFileAtomic(path, FullSeason());
    std::vector<char> buffer;
    double floor = 0;
    for (auto _ : state) {
        floor += SecondsOf([&] { ReadBytesPlainly(path.toLocal8Bit(), buffer); });
        state.SetIterationTime(SecondsOf([&] {
            auto season = ReadTeamFileFrom(path);
            benchmark::DoNotOptimize(season);
        }));
    }
    ReportFloorBeside(state, ReadFloor, floor);
}
BENCHMARK(ReadTeamFileFromDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

void WriteTeamFileToDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    const QByteArray floorPath = dir.filePath(QStringLiteral("FLOOR.fyt")).toLocal8Bit();
    const Season season = FullSeason();
    const QByteArray bytes = WriteTeamFileBytes(season);
    double floor = 0;
    for (auto _ : state) {
        floor += SecondsOf([&] { WriteBytesPlainly(floorPath, bytes); });
        state.SetIterationTime(SecondsOf([&] {
            auto failure = SaveTeamFileAtomic(path, season);
            benchmark::DoNotOptimize(failure);
        }));
    }
    ReportFloorBeside(state, WriteFloor, floor);
}
BENCHMARK(WriteTeamFileToDisk)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The targets: the absolute targets these figures had (100 us for a read, 1 ms for the save)
// over the floors measured on the machine of the README's table (5.6 us, 0.47 ms).
const bool registered = [] {
    AddFigure({"read a team file, 200 games, from memory", "ReadTeamFileFromMemory", 18, ReadFloor});
    AddFigure({"read a team file, 200 games, from disk", "ReadTeamFileFromDisk", 18, ReadFloor});
    AddFigure({"write a team file to disk (temporary file and rename)", "WriteTeamFileToDisk", 2.1, WriteFloor});
    return true;
}();

} // namespace
