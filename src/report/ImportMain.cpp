#include "files/WholeFile.h"
#include "report/ImportCommand.h"

#include <cstdio>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Under a file-size limit the save then fails and is reported, as scorewell-report's does.
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return RunImport(QCoreApplication::arguments().mid(1), out, err);
}
