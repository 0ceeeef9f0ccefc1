#include "Report.h"

std::unique_ptr<PrinterPage> OpenPdfPage(const QString &path, QString &error)
{
    error = QStringLiteral("%1: PDF output is not available yet").arg(path);
    return nullptr;
}
