#pragma once

#include <QFont>

// Twips in a pixel at 96 dpi, the screens' logical resolution.
inline constexpr double TwipsPerPixel = 1440.0 / 96.0;

// The screens' font on a screen `widthTwips` wide: Arial at that width / 800 points, 12 points
// on a screen 640 pixels wide at 15 twips a pixel.
QFont ScreenFontForWidth(double widthTwips);

// BaseFontSize on such a screen: the size the font got, which the system may have adjusted
// from the one asked for.
double BaseFontSizeForWidth(double widthTwips);
