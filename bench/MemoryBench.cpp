#include "BenchWindow.h"

#include <QApplication>
#include <QPushButton>

// The program showing every plot of a 200-game season in turn, for its peak resident memory,
// which the benchmark that runs this program reads from outside.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchWindow::quietPlatformWarnings();
    BenchWindow w;
    w.window().DoCommand(Command::Plots);
    BenchWindow::settle();
    for (int plot = 0; plot < 8; ++plot) {
        w.click(QStringLiteral("plot_title(%1)").arg(plot));
        w.click(QStringLiteral("plot_done(1)"));
    }
    w.click(QStringLiteral("plot_title(0)"));
    return w.state().window.CurrentScreen == ScreenCode::PlotDisplay ? 0 : 3;
}
