#include "BenchSeasons.h"
#include "ScriptedPromptless.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "season/TeamFile.h"

// The program showing every plot of a 200-game season in turn, for its peak resident memory.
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

    // The peak is read from outside, by the benchmark that runs this program.
    return window.state().window.CurrentScreen == ScreenCode::PlotDisplay ? 0 : 3;
}
