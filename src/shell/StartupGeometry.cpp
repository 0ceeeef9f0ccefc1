#include "shell/StartupGeometry.h"

#include "draw/ScreenFont.h"

#include <algorithm>
#include <cmath>

#include <QFontInfo>
#include <QScreen>

namespace {
constexpr QRect NoScreen(0, 0, 640, 480);
constexpr double NoScreenDpi = 96.0;
} // namespace

double ScreenWidthTwips(const QScreen *screen)
{
    const QRect rect = screen ? screen->geometry() : NoScreen;
    const double dpi = screen ? screen->logicalDotsPerInchX() : NoScreenDpi;
    return rect.width() * 1440.0 / dpi;
}

double ScreenHeightTwips(const QScreen *screen)
{
    const QRect rect = screen ? screen->geometry() : NoScreen;
    const double dpi = screen ? screen->logicalDotsPerInchY() : NoScreenDpi;
    return rect.height() * 1440.0 / dpi;
}

StartupGeometry StartupGeometryFor(const QScreen *screen)
{
    StartupGeometry g;
    g.windowRect = screen ? screen->geometry() : NoScreen;
    g.font = ScreenFontFor(ScreenWidthTwips(screen), ScreenHeightTwips(screen));
    g.baseFontSize = QFontInfo(g.font).pointSizeF();
    return g;
}

QFont ScaledSystemFont(const QFont &systemFont, double layoutScale)
{
    QFont f = systemFont;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * layoutScale);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * layoutScale))));
    return f;
}
