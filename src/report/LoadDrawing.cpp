#include "report/ReportDrawing.h"

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The folder of the running program, read before any application exists.
QString ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return QFileInfo(QFile::decodeName(QByteArray(buffer, n))).absolutePath();
}

} // namespace

const ReportDrawing *LoadReportDrawing(QString &error)
{
    const QString folder = ProgramFolder();
    // Beside the program in the build folder; SCOREWELL_REPORT_MODULE_DIR, relative to the
    // program's folder, once installed.
    const QStringList candidates = {
            QDir(folder).filePath(QLatin1String(ReportDrawingModuleName)),
            QDir::cleanPath(QDir(folder).filePath(QStringLiteral(SCOREWELL_REPORT_MODULE_DIR "/")
                                                  + QLatin1String(ReportDrawingModuleName))),
    };
    error = QStringLiteral("%1 is not installed beside the command").arg(QLatin1String(ReportDrawingModuleName));
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the rest of the run: what it creates lives until the end.
        void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            error = QString::fromLocal8Bit(::dlerror());
            return nullptr;
        }
        using Entry = const ReportDrawing *(*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, ReportDrawingEntry));
        const ReportDrawing *drawing = entry ? entry() : nullptr;
        if (!drawing || drawing->version != ReportDrawing::CurrentVersion) {
            error = QStringLiteral("%1 belongs to another version of the command").arg(path);
            return nullptr;
        }
        return drawing;
    }
    return nullptr;
}
