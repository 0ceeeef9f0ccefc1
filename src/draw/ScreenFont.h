#pragma once

#include <QFont>

// Twips in a pixel at 96 dpi, the screens' logical resolution.
inline constexpr double TwipsPerPixel = 1440.0 / 96.0;

// The point size asked for on a screen `widthTwips` by `heightTwips`: the smaller of width / 800
// and height / 600, 12 points on a screen of 640 x 480 pixels at 15 twips a pixel.
double BaseFontRequest(double widthTwips, double heightTwips);

// The screens' font on such a screen: Arial at BaseFontRequest points.
QFont ScreenFontFor(double widthTwips, double heightTwips);

// BaseFontSize on such a screen: the size the font got, which the system may have adjusted
// from the one asked for.
double BaseFontSizeFor(double widthTwips, double heightTwips);
