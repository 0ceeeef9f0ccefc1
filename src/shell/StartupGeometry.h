#pragma once

#include <QFont>
#include <QRect>

class QScreen;

// Where the main window starts and the font its screens draw with.
struct StartupGeometry
{
    // The whole screen.
    QRect windowRect;
    QFont font;
    // The size the font got, which the system may have adjusted from the one asked for: BaseFontSize.
    double baseFontSize = 12.0;
};

// The window covers `screen`; its font is Arial at BaseFontRequest points (draw/ScreenFont.h). Without a screen,
// one of 640 x 480.
StartupGeometry StartupGeometryFor(const QScreen *screen);

// The width and height of `screen` in twips, or of a 640 x 480 screen at 96 dpi without one.
double ScreenWidthTwips(const QScreen *screen);
double ScreenHeightTwips(const QScreen *screen);

// The system's font grown by `layoutScale`: the menus', toolbar's and dialogs' font.
QFont ScaledSystemFont(const QFont &systemFont, double layoutScale);
