#pragma once

#include "ScreenHost.h"
#include "Season.h"

#include <QObject>

// The new-file / file-information screen (screen codes 1 and 2): season length and ties.
class NewFileScreen : public QObject
{
    Q_OBJECT
public:
    NewFileScreen(Season &season, WindowState &window, ScreenHost &host);

    // Shows the controls for the season in memory; the caller then has the window painted.
    void Open();
    void paint(Canvas &canvas);

private:
    Season &m_season;
    WindowState &m_window;
    ScreenHost &m_host;
};
