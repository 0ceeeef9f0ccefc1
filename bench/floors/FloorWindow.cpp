// The floor of the program's start-up: the least window of its kind, shown as the program shows
// its own, ending once its client area has painted its first frame, as the program does.
#include "FloorWindow.h"
#include "shell/EndAfterFirstFrame.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    EndAfterFirstFrame end;
    BuildFloorWindow(window)->installEventFilter(&end);
    window.showMaximized();
    return QApplication::exec();
}
