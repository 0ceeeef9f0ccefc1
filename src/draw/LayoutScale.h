#pragma once

// The layout was drawn for a 640 x 480 screen, where the window's font is 12 points. Fonts
// given in fixed points and sizes given in twips keep the share of the screen they had there
// by growing with the window's font: at 27 points (1920 x 1080) they are 2.25 times as large.
inline constexpr double LayoutFontSize = 12.0;

inline double LayoutScale(double baseFontSize)
{
    return baseFontSize / LayoutFontSize;
}

inline double ScaledPoints(double points, double baseFontSize)
{
    return points * LayoutScale(baseFontSize);
}
