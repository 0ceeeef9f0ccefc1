#include "report/Report.h"

#include "draw/RecordingPrinterPage.h"
#include "report/CsvReport.h"
#include "season/TeamFile.h"

#include <QLocale>
#include <QTextStream>

namespace {

const char *const Usage = "usage: scorewell-report [--pdf OUT.pdf [--paper a4|letter]] --summary FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf [--paper a4|letter]] --games FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf [--paper a4|letter]] --opponent NAME FILE.fyt\n"
                          "       scorewell-report [--pdf OUT.pdf [--paper a4|letter]] --plot N FILE.fyt\n"
                          "       scorewell-report --csv FILE.fyt\n"
                          "Prints a Scorewell printout of a team file: its text on standard output, or the\n"
                          "printed pages into OUT.pdf, on Letter paper where the locale measures in US units\n"
                          "and A4 elsewhere unless --paper says which. OUT.pdf is replaced only by a complete\n"
                          "file. NAME is an opponent as stored, with or without its trailing spaces; N is 1 to 8.\n"
                          "--csv writes the game list as CSV (UTF-8) on standard output.\n"
                          "\"--\" ends the options.\n"
                          "Exit status: 0 printed; 1 the team file could not be read or OUT.pdf could not be\n"
                          "written; 2 nothing to print; 64 usage error.\n";

ReportOutcome (*PrintoutBody(ReportPrintout printout))(ReportJob &, PrinterPage &)
{
    switch (printout) {
    case ReportPrintout::Games:
        return ReportGames;
    case ReportPrintout::Opponent:
        return ReportOpponent;
    case ReportPrintout::Plot:
        return ReportPlot;
    case ReportPrintout::Summary:
    case ReportPrintout::Csv:
        break;
    }
    return ReportSummary;
}

int Failed(QTextStream &err, const QString &message, int status)
{
    err << message << "\n";
    err.flush();
    return status;
}

} // namespace

int ReportUsageError(QTextStream &err, const QString &problem)
{
    if (!problem.isEmpty())
        err << "scorewell-report: " << problem << "\n";
    err << Usage;
    err.flush();
    return ReportExit::Usage;
}

int RunReport(const QStringList &arguments, QTextStream &out, QTextStream &err, const ReportDrawing *drawing)
{
    const auto parsed = ParseReportArguments(arguments);
    if (const auto *usage = std::get_if<ReportUsage>(&parsed))
        return ReportUsageError(err, usage->problem);
    return RunReport(std::get<ReportOptions>(parsed), out, err, drawing);
}

int RunReport(const ReportOptions &options, QTextStream &out, QTextStream &err, const ReportDrawing *drawing)
{
    if (options.help) {
        out << Usage;
        out.flush();
        return ReportExit::Ok;
    }

    ProgramState state;
    const OpenTarget target = OpenTargetFor(options.file);
    auto read = ReadTeamFileFrom(target.filePath);
    if (auto *e = std::get_if<TeamFileError>(&read))
        return Failed(err, QStringLiteral("File Open Error: ") + e->description, ReportExit::FileError);
    state.season = std::move(std::get<Season>(read));
    state.file.FilePath = target.filePath;
    state.file.FileTitle = target.fileTitle;

    if (options.printout == ReportPrintout::Csv) {
        WriteCsvReport(state.season, out);
        return ReportExit::Ok;
    }

    ReportJob job {state, options.argument};
    const auto print = PrintoutBody(options.printout);
    auto refused = [&](const ReportOutcome &outcome) {
        if (outcome.status == ReportExit::Usage)
            return ReportUsageError(err, outcome.message);
        return Failed(err, outcome.message, outcome.status);
    };

    if (options.pdfPath.isEmpty()) {
        RecordingPrinterPage page;
        const ReportOutcome outcome = print(job, page);
        if (outcome.status != ReportExit::Ok)
            return refused(outcome);
        out << page.text();
        out.flush();
        return ReportExit::Ok;
    }

    if (!drawing || !drawing->openPdf)
        return Failed(err,
                      QStringLiteral("scorewell-report: this program cannot write PDF files"),
                      ReportExit::FileError);
    QString error;
    // Refused before the printout is computed for a file that cannot be written anyway.
    std::unique_ptr<PrinterPage> page
            = drawing->openPdf(options.pdfPath, options.paper.value_or(LocalePaper(QLocale())), error);
    if (!page)
        return Failed(err, QStringLiteral("scorewell-report: ") + error, ReportExit::FileError);
    const ReportOutcome outcome = print(job, *page);
    // A printout that failed on its page failed to write the file: the page says why.
    if (outcome.status == ReportExit::FileError || (outcome.status == ReportExit::Ok && !page->errorString().isEmpty()))
        return Failed(err,
                      QStringLiteral("scorewell-report: ")
                              + (page->errorString().isEmpty() ? outcome.message : page->errorString()),
                      ReportExit::FileError);
    if (outcome.status != ReportExit::Ok)
        return refused(outcome);
    return ReportExit::Ok;
}
