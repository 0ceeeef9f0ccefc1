#pragma once

#include <functional>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include "report/Report.h"

// One run of the report command, or of any program: its exit status and what it wrote.
struct ReportRun
{
    int status = -1; // -1 when it did not end by itself (a signal)
    QString out;
    QString err;
    QByteArray outBytes; // standard output as written, for a process
};

// How a program is run as its own process.
struct RunSetting
{
    QStringList environment; // NAME=value pairs added to the test's own
    QString folder; // working folder, the test's own when empty
    std::function<void()> inTheChild; // after fork, before the program starts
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

// A program as its own process; status -1 when it did not end normally.
inline ReportRun RunProgram(const QString &program, const QStringList &arguments, const RunSetting &setting = {})
{
    QProcess p;
    // Qt warns on standard error when it has no runtime folder; that is not the program's output.
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString &pair : setting.environment)
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    p.setProcessEnvironment(env);
    if (!setting.folder.isEmpty())
        p.setWorkingDirectory(setting.folder);
    if (setting.inTheChild)
        p.setChildProcessModifier(setting.inTheChild);
    p.start(program, arguments);
    ReportRun run;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = p.exitCode();
    run.outBytes = p.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The installed command as its own process.
inline ReportRun RunReportProcess(const QString &binary, const QStringList &arguments)
{
    return RunProgram(binary, arguments);
}
