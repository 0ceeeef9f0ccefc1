// The whole-process figures: each program run beside the least Qt program of its kind, both
// timed by hyperfine in the same run, and the window's peak memory beside that of the least
// window. Runs alternate between the two in rounds, so a change of load on the machine falls on
// both; the medians of all runs count.
#include "BenchSeasons.h"
#include "BenchTable.h"
#include "ProcessComparisons.h"
#include "ProcessTiming.h"
#include "season/TeamFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

extern char **environ;

namespace {

// The peak resident memory of a run of a program too small to see beside this process's own:
// the system counts into a process's peak the memory of the process it was started from, at
// the moment it started, so the program is started by a small process of this program (run
// with --peak-of), which reports the peak in kB on standard output.
long SmallPeakKilobytes(const QStringList &argv, const QString &folder)
{
    QProcess launcher;
    launcher.setWorkingDirectory(folder);
    launcher.start(QCoreApplication::applicationFilePath(), QStringList {QStringLiteral("--peak-of")} + argv);
    if (!launcher.waitForFinished(600000) || launcher.exitStatus() != QProcess::NormalExit
        || launcher.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", launcher.readAllStandardError().constData());
        return -1;
    }
    return launcher.readAllStandardOutput().trimmed().toLong();
}

// --peak-of PROGRAM ARGS...: runs the program and prints its peak resident memory in kB; the
// exit status is the program's. Runs before any Qt object exists, so it stays small.
int PeakOf(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
        return 125;
    std::printf("%ld\n", usage.ru_maxrss);
    return WEXITSTATUS(status);
}

// The largest calendar the reader takes: as many events as it takes components, in a time
// zone as Outlook writes it (its rules from 1601), each with a description it reads over.
QByteArray LargestCalendar()
{
    QByteArray ics("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//League//Schedule//EN\r\n"
                   "BEGIN:VTIMEZONE\r\nTZID:Eastern Standard Time\r\n"
                   "BEGIN:STANDARD\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\n"
                   "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\nEND:STANDARD\r\n"
                   "BEGIN:DAYLIGHT\r\nDTSTART:16010101T020000\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
                   "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n");
    const QDate first(2026, 3, 1);
    for (int e = 0; e < 19990; ++e) {
        const QByteArray day = first.addDays(e % 3000).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        ics += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(e) + "@league\r\nDTSTAMP:20260101T000000Z\r\n";
        ics += "DTSTART;TZID=Eastern Standard Time:" + day + "T190000\r\n";
        ics += "SUMMARY:Lions vs Team " + QByteArray::number(e % 40) + "\r\nSTATUS:CONFIRMED\r\n";
        ics += "DESCRIPTION:Field 3\\, lights on. Bring the blue shirts.\r\nEND:VEVENT\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

// The 64 MB files that take the reader the most memory: one quoted field of the whole file,
// and rows of games.
QByteArray Large(bool oneField)
{
    constexpr qsizetype Size = 64 * 1024 * 1024 - 64;
    QByteArray csv("Date,Opponent,Notes\r\n");
    if (oneField)
        return csv + "2026-03-01,Tigers,\"" + QByteArray(Size - csv.size() - 24, 'n') + "\"\r\n";
    const QByteArray rows = ScheduleRows(1000).sliced(35);
    while (csv.size() + rows.size() <= Size)
        csv += rows;
    return csv;
}

bool Written(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The import as a whole process beside itself on a season's schedule of 200 rows, timed and
// measured in the same run. Returns the misses.
int ImportFigures(const QString &hyperfine, const QString &folder, int rounds, int runs)
{
    const QString import = QStringLiteral(SCOREWELL_IMPORT_PROGRAM);
    struct File
    {
        const char *name;
        QByteArray bytes;
    };
    {
        const File files[] = {{"rows200.csv", ScheduleRows(200)},
                              {"rows100k.csv", ScheduleRows(100000)},
                              {"largest.ics", LargestCalendar()},
                              {"field64.csv", Large(true)},
                              {"rows64.csv", Large(false)}};
        for (const File &f : files)
            if (!Written(folder + u'/' + QLatin1String(f.name), f.bytes)) {
                std::fprintf(stderr, "could not write %s\n", f.name);
                return 1;
            }
    }
    auto command = [&](const char *name) {
        return QStringList {import,
                            QStringLiteral("--force"),
                            folder + u'/' + QLatin1String(name),
                            folder + QStringLiteral("/IMPORTED.fyt")};
    };

    // The targets: 3 times the time and 1.5 times the memory of the 200 rows for 100,000, and
    // the absolute targets over the floors measured on the machine of the README's table
    // (10.3 ms, 10.9 MB): 1 s and 200 MB for any calendar, 4 times the file and 60 MB for any
    // file.
    const std::string floor = "scorewell-import of a 200-row CSV schedule";
    int misses = 0;
    const ProcessFigure times[] = {
            {"scorewell-import, 100,000 rows", command("rows100k.csv"), floor, command("rows200.csv"), 3},
            {"scorewell-import, the largest calendar it takes (20,000 components)",
             command("largest.ics"),
             floor,
             command("rows200.csv"),
             97},
    };
    PrintFloorHeading(floor + ", whole process, median of " + std::to_string(rounds * runs) + " runs");
    for (const ProcessFigure &f : times) {
        const Timings t = TimeBoth(hyperfine, f, folder, rounds, runs);
        if (!t.error.isEmpty() || t.floor.empty() || t.program.empty()) {
            PrintFigureRow(f.label, t.error.toStdString(), "-", "-", FormatRatioTarget(f.target), false);
            ++misses;
            continue;
        }
        const double program = Median(t.program) * 1e6;
        const double base = Median(t.floor) * 1e6;
        if (!PrintFigureRow(f.label,
                            FormatMicros(program),
                            FormatMicros(base),
                            FormatRatio(program / base),
                            FormatRatioTarget(f.target),
                            program / base <= f.target))
            ++misses;
    }

    struct MemoryFigure
    {
        const char *label;
        const char *file;
        double target;
    };
    const MemoryFigure memories[] = {
            {"peak resident memory, scorewell-import of 100,000 rows", "rows100k.csv", 1.5},
            {"peak resident memory, the largest calendar it takes", "largest.ics", 18.3},
            {"peak resident memory, a 64 MB CSV file of one quoted field", "field64.csv", 29.0},
            {"peak resident memory, a 64 MB CSV file of rows", "rows64.csv", 29.0},
    };
    PrintFloorHeading("the peak resident memory of that import, median of 3 runs");
    auto peak = [&](const char *file) {
        std::vector<double> kb;
        for (int i = 0; i < 3; ++i)
            kb.push_back(double(SmallPeakKilobytes(command(file), folder)));
        return *std::min_element(kb.begin(), kb.end()) > 0 ? Median(kb) : -1.0;
    };
    const double base = peak("rows200.csv");
    for (const MemoryFigure &m : memories) {
        const double program = peak(m.file);
        const bool valid = base > 0 && program > 0;
        const double ratio = valid ? program / base : 0;
        if (!PrintFigureRow(m.label,
                            valid ? FormatMegabytes(program) : "failed",
                            valid ? FormatMegabytes(base) : "-",
                            valid ? FormatRatio(ratio) : "-",
                            FormatRatioTarget(m.target),
                            valid && ratio <= m.target))
            ++misses;
    }
    return misses;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--peak-of") == 0)
        return PeakOf(argv + 2);
    QCoreApplication app(argc, argv);
    int rounds = 3;
    int runs = 10;
    for (const QString &a : QCoreApplication::arguments().mid(1)) {
        if (a.startsWith(QLatin1String("--rounds=")))
            rounds = std::max(1, a.mid(9).toInt());
        else if (a.startsWith(QLatin1String("--runs=")))
            runs = std::max(2, a.mid(7).toInt());
    }
    const QString hyperfine = QStandardPaths::findExecutable(QStringLiteral("hyperfine"));
    if (hyperfine.isEmpty()) {
        std::fprintf(stderr, "hyperfine is not installed (scripts/setup installs it)\n");
        return 3;
    }
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString team = folder + QStringLiteral("/FULL.fyt");
    if (SaveTeamFileAtomic(team, FullSeason())) {
        std::fprintf(stderr, "could not write the team file\n");
        return 3;
    }
    // A team's history: 20 seasons of 200 games, compared beside the JSON of one of them.
    const QString history = folder + QStringLiteral("/history");
    QDir().mkpath(history);
    for (int i = 0; i < 20; ++i) {
        if (SaveTeamFileAtomic(history + QStringLiteral("/S%1.fyt").arg(i, 2, 10, QChar(u'0')), HistorySeason(i))) {
            std::fprintf(stderr, "could not write the history's team files\n");
            return 3;
        }
    }
    // The program's own switch for timing it from outside.
    qputenv("SCOREWELL_QUIT_AFTER_FIRST_PAINT", "1");

    // Each start-up at most a tenth over the least program of its kind.
    constexpr double StartupTarget = 1.10;
    const std::vector<ProcessFigure> figures = {
            {"scorewell-report --summary, 200 games",
             {QStringLiteral(SCOREWELL_REPORT_PROGRAM), QStringLiteral("--summary"), team},
             "a QCoreApplication writing one line",
             {QStringLiteral(SCOREWELL_FLOOR_CORE_PROGRAM)},
             StartupTarget},
            {"scorewell-report --pdf --summary, 200 games",
             {QStringLiteral(SCOREWELL_REPORT_PROGRAM),
              QStringLiteral("--pdf"),
              folder + QStringLiteral("/summary.pdf"),
              QStringLiteral("--summary"),
              team},
             "a QPdfWriter writing one page",
             {QStringLiteral(SCOREWELL_FLOOR_PDF_PROGRAM), folder + QStringLiteral("/floor.pdf")},
             StartupTarget},
            {"scorewell-report --seasons --json, 20 seasons of 200 games",
             {QStringLiteral(SCOREWELL_REPORT_PROGRAM), QStringLiteral("--seasons"), QStringLiteral("--json"), history},
             "scorewell-report --json of one 200-game team file",
             {QStringLiteral(SCOREWELL_REPORT_PROGRAM), QStringLiteral("--json"), team},
             1.3},
            {"scorewell to its first painted frame, 200 games",
             {QStringLiteral(SCOREWELL_PROGRAM), team},
             "a window with a menu bar and a toolbar, to its first painted frame",
             {QStringLiteral(SCOREWELL_FLOOR_WINDOW_PROGRAM)},
             StartupTarget},
    };

    int misses = RunOutputComparisons(hyperfine, folder, rounds, runs);
    for (const ProcessFigure &f : figures) {
        PrintFloorHeading(f.floor + ", whole process, median of " + std::to_string(rounds * runs) + " runs");
        const Timings t = TimeBoth(hyperfine, f, folder, rounds, runs);
        if (!t.error.isEmpty() || t.floor.empty() || t.program.empty()) {
            PrintFigureRow(f.label, t.error.toStdString(), "-", "-", FormatRatioTarget(f.target), false);
            ++misses;
            continue;
        }
        const double program = Median(t.program) * 1e6;
        const double floor = Median(t.floor) * 1e6;
        const double ratio = program / floor;
        if (!PrintFigureRow(f.label,
                            FormatMicros(program),
                            FormatMicros(floor),
                            FormatRatio(ratio),
                            FormatRatioTarget(f.target),
                            ratio <= f.target))
            ++misses;
    }

    // Peak memory: the program through every plot of the season, and through every screen and
    // printout with the worst file the reader takes, beside the least window. The targets:
    // 80 MB and the 100 MB no file may take, over the least window's 33.6 MB on the machine
    // of the README's table.
    struct MemoryFigure
    {
        const char *name;
        const char *program;
        double target;
    };
    const MemoryFigure memoryFigures[] = {
            {"peak resident memory on the plot display, 200 games", SCOREWELL_MEMORY_PROGRAM, 2.4},
            {"peak resident memory, worst file through every screen", SCOREWELL_MEMORY_LONGTEXTS_PROGRAM, 3.0},
    };
    PrintFloorHeading("the peak resident memory of that window, median of 3 runs");
    std::vector<double> floorKb;
    for (int i = 0; i < 3; ++i)
        floorKb.push_back(double(PeakKilobytes({QStringLiteral(SCOREWELL_FLOOR_WINDOW_PROGRAM)}, folder)));
    const double floor = Median(floorKb);
    const bool floorValid = *std::min_element(floorKb.begin(), floorKb.end()) > 0;
    for (const MemoryFigure &m : memoryFigures) {
        std::vector<double> programKb;
        for (int i = 0; i < 3; ++i)
            programKb.push_back(double(PeakKilobytes({QString::fromLocal8Bit(m.program)}, folder)));
        const double program = Median(programKb);
        const bool valid = floorValid && *std::min_element(programKb.begin(), programKb.end()) > 0;
        const double ratio = valid ? program / floor : 0;
        if (!PrintFigureRow(m.name,
                            valid ? FormatMegabytes(program) : "failed",
                            valid ? FormatMegabytes(floor) : "-",
                            valid ? FormatRatio(ratio) : "-",
                            FormatRatioTarget(m.target),
                            valid && ratio <= m.target))
            ++misses;
    }

    misses += ImportFigures(hyperfine, folder, rounds, runs);
    return misses == 0 ? 0 : 3;
}
