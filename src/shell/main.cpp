#include "files/WholeFile.h"
#include "shell/EndAfterFirstFrame.h"
#include "shell/MainWindow.h"

#include <cstdio>
#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "Scorewell needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not "
                     "set).\nStart it from a desktop session, or print without a window with scorewell-report.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scorewell"));
    QApplication::setOrganizationName(QStringLiteral("Scorewell"));

    MainWindowOptions options;
    options.startFolder = QDir::currentPath();
    const QStringList args = QApplication::arguments();
    options.arguments = args.mid(1);

    MainWindow window(std::move(options));
    EndAfterFirstFrame endAfterFirstFrame;
    if (!qEnvironmentVariableIsEmpty("SCOREWELL_QUIT_AFTER_FIRST_PAINT"))
        if (QWidget *canvas = window.findChild<QWidget *>(QStringLiteral("canvas")))
            canvas->installEventFilter(&endAfterFirstFrame);
    window.showMaximized();
    window.start();
    if (window.programEnded())
        return 0;
    return QApplication::exec();
}
