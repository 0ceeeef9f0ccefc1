// The floor of the program's start-up: the least window of its kind, shown as the program shows
// its own, ending once its client area has painted its first frame.
#include "FloorWindow.h"

#include <QApplication>

namespace {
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
    QApplication app(argc, argv);
    QMainWindow window;
    QuitAfterFirstPaint quit;
    BuildFloorWindow(window)->installEventFilter(&quit);
    window.showMaximized();
    return QApplication::exec();
}
