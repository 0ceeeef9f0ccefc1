#include "draw/ScreenFont.h"

#include <QFontInfo>

QFont ScreenFontForWidth(double widthTwips)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(widthTwips / 800.0);
    return font;
}

double BaseFontSizeForWidth(double widthTwips)
{
    return QFontInfo(ScreenFontForWidth(widthTwips)).pointSizeF();
}
