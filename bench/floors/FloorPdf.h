#pragma once

#include <QPainter>
#include <QPdfWriter>

// The least PDF output: one page with one line of text, written by QPdfWriter. False when the
// file could not be written.
inline bool WriteFloorPdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1440);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setFont(QFont(QStringLiteral("Courier New"), 10));
    painter.drawText(1440, 1440, QStringLiteral("Team Results Summary"));
    return painter.end();
}
