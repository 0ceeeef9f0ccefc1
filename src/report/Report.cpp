#include "report/Report.h"

#include "draw/RecordingPrinterPage.h"
#include "report/ShareReport.h"
#include "season/TeamFile.h"

#include <QTextStream>

namespace {

const char *const Usage = "usage: scorewell-report [--pdf OUT.pdf] --summary FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf] --games FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf] --opponent NAME FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf] --plot N FILE.fyt\n"
                          "Prints a Scorewell printout of a team file: its text on standard output, or the\n"
                          "printed pages into OUT.pdf.\n";

struct Mode
{
    const char *option;
    bool takesArgument;
    ReportOutcome (*print)(ReportJob &, PrinterPage &);
};

const Mode Modes[] = {
        {"--summary", false, ReportSummary},
        {"--games", false, ReportGames},
        {"--opponent", true, ReportOpponent},
        {"--plot", true, ReportPlot},
};

int UsageError(QTextStream &err, const QString &problem)
{
    if (!problem.isEmpty())
        err << "scorewell-report: " << problem << "\n";
    err << Usage << ShareUsage;
    err.flush();
    return ReportExit::Usage;
}

} // namespace

int RunReport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (IsShareReport(arguments))
        return RunShareReport(arguments, out, err);
    QString pdfPath;
    const Mode *mode = nullptr;
    QString modeArgument;
    QString file;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << Usage << ShareUsage;
            out.flush();
            return ReportExit::Ok;
        }
        if (a == QLatin1String("--pdf")) {
            if (++i >= arguments.size())
                return UsageError(err, QStringLiteral("--pdf needs a file name"));
            pdfPath = arguments[i];
            continue;
        }
        const Mode *found = nullptr;
        for (const Mode &m : Modes)
            if (a == QLatin1String(m.option))
                found = &m;
        if (found) {
            if (mode)
                return UsageError(err, QStringLiteral("choose one printout"));
            mode = found;
            if (found->takesArgument) {
                if (++i >= arguments.size())
                    return UsageError(err, QStringLiteral("%1 needs a value").arg(a));
                modeArgument = arguments[i];
            }
            continue;
        }
        if (a.startsWith(QLatin1String("--")))
            return UsageError(err, QStringLiteral("unknown option %1").arg(a));
        if (!file.isEmpty())
            return UsageError(err, QStringLiteral("one team file only"));
        file = a;
    }
    if (!mode)
        return UsageError(err, QStringLiteral("choose a printout"));
    if (file.isEmpty())
        return UsageError(err, QStringLiteral("name a team file"));

    ProgramState state;
    const OpenTarget target = OpenTargetFor(file);
    auto read = ReadTeamFileFrom(target.filePath);
    if (auto *e = std::get_if<TeamFileError>(&read)) {
        err << "File Open Error: " << e->description << "\n";
        err.flush();
        return ReportExit::FileError;
    }
    state.season = std::move(std::get<Season>(read));
    state.file.FilePath = target.filePath;
    state.file.FileTitle = target.fileTitle;

    ReportJob job {state, modeArgument};
    if (pdfPath.isEmpty()) {
        RecordingPrinterPage page;
        const ReportOutcome outcome = mode->print(job, page);
        if (outcome.status != ReportExit::Ok) {
            if (outcome.status == ReportExit::Usage)
                return UsageError(err, outcome.message);
            err << outcome.message << "\n";
            err.flush();
            return outcome.status;
        }
        out << page.text();
        out.flush();
        return ReportExit::Ok;
    }
    QString error;
    std::unique_ptr<PrinterPage> page = OpenPdfPage(pdfPath, error);
    if (!page) {
        err << "scorewell-report: " << error << "\n";
        err.flush();
        return ReportExit::FileError;
    }
    const ReportOutcome outcome = mode->print(job, *page);
    if (outcome.status != ReportExit::Ok) {
        if (outcome.status == ReportExit::Usage)
            return UsageError(err, outcome.message);
        err << outcome.message << "\n";
        err.flush();
        return outcome.status;
    }
    if (!page->errorString().isEmpty()) {
        err << "scorewell-report: " << page->errorString() << "\n";
        err.flush();
        return ReportExit::FileError;
    }
    return ReportExit::Ok;
}
