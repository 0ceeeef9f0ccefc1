#include "BenchSeasons.h"
#include "ScriptedPromptless.h"
#include "editor/EditorScreen.h"
#include "season/TeamFile.h"
#include "shell/MainWindow.h"

#include <cstdio>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Peak resident memory of the program, in this process, taken through every screen and printout
// with the worst file the reader takes: 200 games, every text at its longest.
namespace {

void Settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

long PeakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LONGEST.fyt"));
    SaveTeamFileAtomic(path, LongestTextsSeason());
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
    Settle();
    auto click = [&](const char *name) {
        if (auto *b = window.findChild<QPushButton *>(QString::fromLatin1(name)))
            b->click();
        Settle();
    };
    auto command = [&](Command c) {
        window.DoCommand(c);
        Settle();
    };

    command(Command::ChangeFileInfo);
    click("new_done");
    command(Command::Summary);
    click("tres_print");
    click("tres_done");
    command(Command::Opponents);
    click("opp_ok");
    click("opp_print");
    click("opp_done1");
    click("opp_done");
    command(Command::Plots);
    click("plot_title(0)");
    if (auto *gscroll = window.findChild<QScrollBar *>(QStringLiteral("gscroll")))
        for (int v = gscroll->maximum(); v >= gscroll->minimum(); v -= 7)
            gscroll->setValue(v);
    click("plot_done(0)");
    click("plot_done(1)");
    click("plot_title(8)");
    command(Command::Edit);
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}) {
        const int field = window.editorScreen()->editorState().EditField;
        QTest::keyClick(window.findChild<QLineEdit *>(QStringLiteral("edit_text(%1)").arg(field - 1)), key);
        Settle();
    }
    click("edit_done(0)");
    click("edit_done(1)");
    window.Save();
    Settle();

    const bool walked = window.state().window.CurrentScreen == ScreenCode::Idle && window.state().file.FileSaved == 1;
    const double mb = PeakKb() / 1024.0;
    const bool ok = walked && mb <= 100.0;
    std::printf("%-58s %11.1f MB %11s MB %8s\n",
                "peak resident memory, worst file through every screen",
                mb,
                "<= 100",
                ok               ? "ok"
                        : walked ? "MISSED"
                                 : "FAILED");
    return ok ? 0 : 3;
}
