#include "files/WholeFile.h"
#include "report/Report.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Under a file-size limit a write then fails and is reported like a full disk, instead of
    // the signal ending the command with a cut-off file.
    IgnoreFileSizeSignal();

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    // Read before any application exists, which one depending on them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = ParseReportArguments(arguments);
    if (const auto *usage = std::get_if<ReportUsage>(&parsed))
        return ReportUsageError(err, usage->problem);
    const ReportOptions &options = std::get<ReportOptions>(parsed);

    // Every argument is the command's own: Qt is given none to take as its options.
    int qtArgc = 1;
    if (ApplicationFor(options) == ReportApplication::Core) {
        QCoreApplication app(qtArgc, argv);
        return RunReport(options, out, err, nullptr);
    }
    QString error;
    const ReportDrawing *drawing = LoadReportDrawing(error);
    if (!drawing) {
        err << "scorewell-report: the PDF output cannot be loaded: " << error << "\n";
        err.flush();
        return ReportExit::FileError;
    }
    const std::unique_ptr<QCoreApplication> app = drawing->createApplication(qtArgc, argv);
    return RunReport(options, out, err, drawing);
}
