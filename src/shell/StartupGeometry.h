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

// The window covers `screen`; its font is Arial at the screen's width in twips / 800 points,
// 12 points on a screen 640 pixels wide at 15 twips a pixel. Without a screen, one of 640 × 480.
StartupGeometry StartupGeometryFor(const QScreen *screen);

// The width of `screen` in twips, or of a 640-pixel screen at 96 dpi without one.
double ScreenWidthTwips(const QScreen *screen);
