#pragma once

#include <QPointF>
#include <QRect>
#include <QRgb>

// A smoothed solid line `width` device pixels wide with round ends, from a to b (device points),
// set straight into an image of opaque 32-bit pixels (`bits`, `stride` bytes a row, `imageWidth`
// pixels wide), only inside `bounds` (within the image). Each pixel near the line takes the
// line's colour by how much of it the line covers, from its centre's distance to the line.
void SetWideLine(
        uchar *bits, qsizetype stride, int imageWidth, const QRect &bounds, QPointF a, QPointF b, int width, QRgb over);
