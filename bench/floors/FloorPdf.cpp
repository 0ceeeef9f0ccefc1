// The floor of a PDF output: one page written to the file named on the command line, on the
// platform the report uses.
#include "FloorPdf.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2)
        return 64;
    return WriteFloorPdf(args.at(1)) ? 0 : 1;
}
