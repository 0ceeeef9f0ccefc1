#include "report/Report.h"

#include "draw/QtPrinterPage.h"

#include <QDir>
#include <QFileInfo>

std::unique_ptr<PrinterPage> OpenPdfPage(const QString &path, QString &error)
{
    // The file itself is written once the printout starts; refuse a place it cannot go now,
    // before a printout is computed for nothing.
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const bool writable = info.exists() ? info.isFile() && info.isWritable() : folder.isDir() && folder.isWritable();
    if (!writable) {
        error = QStringLiteral("%1 cannot be written").arg(QDir::toNativeSeparators(info.absoluteFilePath()));
        return nullptr;
    }
    return QtPrinterPage::forPdfFile(info.absoluteFilePath());
}
