#include "files/WholeFile.h"
#include "shell/MainWindow.h"

#include <cstdio>
#include <QApplication>
#include <QDir>

namespace {
// For timing start-up from outside (scripts/bench): ends the program once the canvas has
// painted its first frame.
class QuitAfterFirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the frame is finished and put on the screen first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};
} // namespace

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
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (!qEnvironmentVariableIsEmpty("SCOREWELL_QUIT_AFTER_FIRST_PAINT"))
        if (QWidget *canvas = window.findChild<QWidget *>(QStringLiteral("canvas")))
            canvas->installEventFilter(&quitAfterFirstPaint);
    window.showMaximized();
    window.start();
    if (window.programEnded())
        return 0;
    return QApplication::exec();
}
