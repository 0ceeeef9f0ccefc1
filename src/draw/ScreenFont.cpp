#include "draw/ScreenFont.h"

#include <algorithm>

#include <QFontInfo>

double BaseFontRequest(double widthTwips, double heightTwips)
{
    // The width alone suits 4:3 screens only: on a 16:9 one it gives text taller than the rows
    // it is drawn in, as the canvas's 350 rows stretch over fewer pixels than its width asks for.
    return std::min(widthTwips / 800.0, heightTwips / 600.0);
}

QFont ScreenFontFor(double widthTwips, double heightTwips)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(BaseFontRequest(widthTwips, heightTwips));
    return font;
}

double BaseFontSizeFor(double widthTwips, double heightTwips)
{
    return QFontInfo(ScreenFontFor(widthTwips, heightTwips)).pointSizeF();
}
