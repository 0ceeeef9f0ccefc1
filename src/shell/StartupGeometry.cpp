#include "shell/StartupGeometry.h"

#include "draw/ScreenFont.h"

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

StartupGeometry StartupGeometryFor(const QScreen *screen)
{
    StartupGeometry g;
    g.windowRect = screen ? screen->geometry() : NoScreen;
    g.font = ScreenFontForWidth(ScreenWidthTwips(screen));
    g.baseFontSize = QFontInfo(g.font).pointSizeF();
    return g;
}
