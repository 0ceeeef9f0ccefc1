#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include "report/Report.h"

// One run of the report command: its exit status and what it wrote.
struct ReportRun
{
    int status = -1;
    QString out;
    QString err;
};

// The command's own entry point, in this process; `drawing` gives the outputs that draw (the
// test's own, linked in) as the module would.
inline ReportRun RunReportHere(const QStringList &arguments, const ReportDrawing *drawing = nullptr)
{
    ReportRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = RunReport(arguments, out, err, drawing);
    out.flush();
    err.flush();
    return run;
}

// The installed program as its own process; status -1 when it did not end normally.
inline ReportRun RunReportProcess(const QString &binary, const QStringList &arguments)
{
    QProcess p;
    // Qt warns on standard error when it has no runtime folder; that is not the command's output.
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    p.setProcessEnvironment(env);
    p.start(binary, arguments);
    ReportRun run;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}
