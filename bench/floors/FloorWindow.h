#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

// The least window of the program's kind: a menu bar of three menus, a toolbar of eight tools and
// a client area that paints its background. Returns the client area.
inline QWidget *BuildFloorWindow(QMainWindow &window)
{
    for (const char *title : {"&File", "&View", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 1; i <= 5; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar *tools = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 1; i <= 8; ++i)
        tools->addAction(QStringLiteral("Tool %1").arg(i));
    auto *client = new QWidget(&window);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    return client;
}
