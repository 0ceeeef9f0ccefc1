#include "report/Report.h"

#include <cstdio>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Printing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return RunReport(QGuiApplication::arguments().mid(1), out, err);
}
