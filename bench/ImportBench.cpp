// Importing a 200-game schedule in-process, from the file on disk to the season: a CSV file as
// a league site or spreadsheet writes it, and an iCalendar feed with a described time zone; and
// the 16 MB files that cost the CSV reader most (one row a line, one line of separators, one
// quoted field). The floor beside each is reading the same file's bytes, in the same iteration.
#include "BenchBeside.h"
#include "BenchMain.h"
#include "BenchSeasons.h"
#include "exchange/ScheduleFile.h"

#include <benchmark/benchmark.h>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

const char *const Teams[] = {"Tigers", "Bears", "Eagles", "Falcons", "Rams", "Colts", "Saints", "Wolves"};

QByteArray ScheduleIcs()
{
    QByteArray ics("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//League//Schedule//EN\r\n"
                   "BEGIN:VTIMEZONE\r\nTZID:America/Chicago\r\n"
                   "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0600\r\nTZOFFSETTO:-0500\r\nTZNAME:CDT\r\n"
                   "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
                   "BEGIN:STANDARD\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0600\r\nTZNAME:CST\r\n"
                   "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\n"
                   "END:VTIMEZONE\r\n");
    const QDate first(2026, 3, 1);
    for (int g = 0; g < 200; ++g) {
        const QByteArray day = first.addDays(g).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        const QByteArray team(Teams[g % 8]);
        ics += "BEGIN:VEVENT\r\nUID:game-" + QByteArray::number(g) + "@league\r\nDTSTAMP:20260101T000000Z\r\n";
        ics += "DTSTART;TZID=America/Chicago:" + day + "T190000\r\n";
        ics += "DTEND;TZID=America/Chicago:" + day + "T210000\r\n";
        ics += "SUMMARY:" + (g % 2 ? team + " @ Lions" : "Lions vs " + team) + "\r\n";
        ics += "LOCATION:Central Park\\, Field 3\r\nEND:VEVENT\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

// The schedule file, written once for all the benchmarks of a kind.
class ScheduleOnDisk
{
public:
    ScheduleOnDisk(const QString &name, const QByteArray &bytes)
        : m_path(m_dir.filePath(name))
    {
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Beside each import the same file's bytes read, in the same iteration (as `floor`).
void ImportFile(benchmark::State &state, const QString &name, const QByteArray &bytes, const std::string &floor)
{
    const ScheduleOnDisk file(name, bytes);
    const IcsOptions options; // the machine's time zone, found once as the window would
    bool imported = true;
    TimeBeside(
            state,
            floor,
            [&] {
                ImportOutcome outcome = ReadScheduleFile(file.path(), options);
                const auto *read = std::get_if<ScheduleImport>(&outcome);
                imported = read && read->season.NumGames == 200;
                benchmark::DoNotOptimize(outcome);
            },
            [&] {
                auto read = ReadScheduleBytes(file.path());
                benchmark::DoNotOptimize(read);
            },
            [&] {
                if (!imported)
                    state.SkipWithError("the schedule did not give 200 games");
                return imported;
            });
}

void ReadBytes(benchmark::State &state, const QString &name, const QByteArray &bytes)
{
    const ScheduleOnDisk file(name, bytes);
    for (auto _ : state) {
        auto read = ReadScheduleBytes(file.path());
        benchmark::DoNotOptimize(read);
    }
}

void ImportCsv200(benchmark::State &state)
{
    ImportFile(state, QStringLiteral("schedule.csv"), ScheduleRows(200), "ReadCsvBytes200");
}
BENCHMARK(ImportCsv200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReadCsvBytes200(benchmark::State &state)
{
    ReadBytes(state, QStringLiteral("schedule.csv"), ScheduleRows(200));
}
BENCHMARK(ReadCsvBytes200)->Unit(benchmark::kMicrosecond);

void ImportIcs200(benchmark::State &state)
{
    ImportFile(state, QStringLiteral("schedule.ics"), ScheduleIcs(), "ReadIcsBytes200");
}
BENCHMARK(ImportIcs200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ReadIcsBytes200(benchmark::State &state)
{
    ReadBytes(state, QStringLiteral("schedule.ics"), ScheduleIcs());
}
BENCHMARK(ReadIcsBytes200)->Unit(benchmark::kMicrosecond);

// The 16 MB files: every row a game (the reader keeps 200 and counts the rest), a single line
// of separators, one quoted field of the whole file.
QByteArray Csv16MB(int kind)
{
    constexpr qsizetype Size = 16 * 1024 * 1024;
    QByteArray csv("Date,Opponent,Location,Score,Notes\r\n");
    csv.reserve(Size + 200);
    switch (kind) {
    case 0: {
        const QByteArray rows = ScheduleRows(200).sliced(csv.size());
        while (csv.size() + rows.size() <= Size)
            csv += rows;
        break;
    }
    case 1:
        csv += QByteArray(Size - csv.size(), ',');
        break;
    default:
        csv += "2026-03-01,Tigers,Home,21-14,\"" + QByteArray(Size - csv.size() - 40, 'n') + "\"\r\n";
        break;
    }
    return csv;
}

void ImportCsv16MB(benchmark::State &state)
{
    const ScheduleOnDisk file(QStringLiteral("large.csv"), Csv16MB(int(state.range(0))));
    bool read = true;
    TimeBeside(
            state,
            "ReadCsvBytes16MB/" + std::to_string(state.range(0)),
            [&] {
                ImportOutcome outcome = ReadScheduleFile(file.path());
                // The line of separators holds no game: it is read through and refused.
                read = std::holds_alternative<ImportError>(outcome) == (state.range(0) == 1);
                benchmark::DoNotOptimize(outcome);
            },
            [&] {
                auto bytes = ReadScheduleBytes(file.path());
                benchmark::DoNotOptimize(bytes);
            },
            [&] {
                if (!read)
                    state.SkipWithError("the 16 MB schedule did not read as it should");
                return read;
            });
}
BENCHMARK(ImportCsv16MB)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReadCsvBytes16MB(benchmark::State &state)
{
    ReadBytes(state, QStringLiteral("large.csv"), Csv16MB(int(state.range(0))));
}
BENCHMARK(ReadCsvBytes16MB)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The ratio targets are the 5 ms target over the floor beside each as measured on the machine of
// the README's table (22 and 31 us for the files of 8 and 44 kB read after an import), so they
// hold on a slower or faster machine alike; those of the 16 MB files, the 2 s target over their
// floor (some 1.7 ms).
const bool registered = [] {
    AddFloor("ReadCsvBytes200", "reading the same file's bytes, beside each");
    AddFloor("ReadIcsBytes200", "reading the same file's bytes, beside each");
    AddFigure({"import a 200-game CSV schedule, vs reading its bytes", "ImportCsv200", 230, "ReadCsvBytes200"});
    AddFigure({"import a 200-game iCalendar schedule, vs reading its bytes", "ImportIcs200", 160, "ReadIcsBytes200"});
    const char *const kinds[] = {"a row a line", "one line of separators", "one quoted field"};
    for (int kind = 0; kind < 3; ++kind) {
        AddFloor("ReadCsvBytes16MB/" + std::to_string(kind), "reading the same file's bytes, beside each");
        AddFigure({std::string("import a 16 MB CSV file, ") + kinds[kind] + ", vs reading its bytes",
                   "ImportCsv16MB/" + std::to_string(kind),
                   1200,
                   "ReadCsvBytes16MB/" + std::to_string(kind)});
    }
    return true;
}();

} // namespace
