#pragma once

// For timing start-up from outside (scripts/bench): ends the process as soon as the watched
// widget's first frame is on the screen. The program and the least window it is measured
// against end alike, so the figure is their start-up and nothing of their exit.

#include <cstdio>
#include <cstdlib>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class EndAfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint is finished and put on the screen first.
            QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        std::fflush(nullptr);
                        std::_Exit(0);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }
};
