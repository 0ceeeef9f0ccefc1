#include "BenchSeasons.h"
#include "ScriptedPromptless.h"
#include "shell/MainWindow.h"

#include <cstdio>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "season/TeamFile.h"

// Peak resident memory of the program showing a plot of a 200-game season, in this process.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    SaveTeamFileAtomic(path, FullSeason());
    BenchPrompter prompter;
    BenchPrinters printers;
    MainWindowOptions options;
    options.startFolder = dir.path();
    options.arguments = QStringList {path};
    options.prompter = &prompter;
    options.printers = &printers;
    MainWindow window(options);
    window.resize(1920, 1080);
    window.show();
    window.start();
    QApplication::processEvents();
    window.DoCommand(Command::Plots);
    QApplication::processEvents();
    for (int plot = 0; plot < 8; ++plot) {
        if (auto *button = window.findChild<QPushButton *>(QStringLiteral("plot_title(%1)").arg(plot)))
            button->click();
        QApplication::processEvents();
        if (auto *ok = window.findChild<QPushButton *>(QStringLiteral("plot_done(1)")))
            ok->click();
        QApplication::processEvents();
    }
    if (auto *button = window.findChild<QPushButton *>(QStringLiteral("plot_title(0)")))
        button->click();
    QApplication::processEvents();

    QFile status(QStringLiteral("/proc/self/status"));
    long peakKb = -1;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peakKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    const double mb = peakKb / 1024.0;
    std::printf("%-58s %11.1f MB %11s MB %8s\n",
                "peak resident memory on the plot display, 200 games",
                mb,
                "<= 80",
                mb <= 80.0 ? "ok" : "MISSED");
    return mb <= 80.0 ? 0 : 3;
}
