#include "report/ReportDrawing.h"

#include "draw/PdfPrinterPage.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<QCoreApplication> CreateApplication(int &argc, char **argv)
{
    // Printing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::unique_ptr<PrinterPage> OpenPdf(const QString &path, Paper paper, QString &error)
{
    // --pdf onto an existing file replaces it, once the new one is complete.
    return CreatePdfPage(path, paper, ExistingFile::Replace, error);
}

} // namespace

const ReportDrawing &ReportDrawingOutputs()
{
    static const ReportDrawing outputs {ReportDrawing::CurrentVersion, CreateApplication, OpenPdf};
    return outputs;
}
