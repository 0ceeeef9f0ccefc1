#pragma once

#include "Canvas.h"

#include <QStringList>

// A canvas that keeps every drawing call as a short text ("line 1 2 3 4 #0000ff"), with a
// fixed text size, for tests that check what a routine draws rather than how it looks.
class RecordingCanvas : public Canvas
{
public:
    static QString num(double v) { return QString::number(v, 'g', 10); }
    static QString col(Color c) { return QStringLiteral("#%1").arg(c.rgb(), 6, 16, QLatin1Char('0')); }

    void fillRect(double x1, double y1, double x2, double y2, Color c) override
    {
        ops << QStringLiteral("fill %1 %2 %3 %4 %5").arg(num(x1), num(y1), num(x2), num(y2), col(c));
    }
    void frameRect(double x1, double y1, double x2, double y2, Color c) override
    {
        ops << QStringLiteral("frame %1 %2 %3 %4 %5").arg(num(x1), num(y1), num(x2), num(y2), col(c));
    }
    void line(double x1, double y1, double x2, double y2, Color c) override
    {
        ops << QStringLiteral("line %1 %2 %3 %4 %5 %6").arg(num(x1), num(y1), num(x2), num(y2), col(c), style());
        m_x = x2;
        m_y = y2;
    }
    void lineTo(double x, double y, Color c) override
    {
        ops << QStringLiteral("lineto %1 %2 %3 %4").arg(num(x), num(y), col(c), style());
        m_x = x;
        m_y = y;
    }
    void setPoint(double x, double y, Color c) override
    {
        ops << QStringLiteral("point %1 %2 %3").arg(num(x), num(y), col(c));
        m_x = x;
        m_y = y;
    }
    void ellipse(double x, double y, double radius, Color c, double aspect) override
    {
        ops << QStringLiteral("ellipse %1 %2 %3 %4 %5").arg(num(x), num(y), num(radius), col(c), num(aspect));
        m_x = x;
        m_y = y;
    }
    void setPenWidth(int pixels) override { m_pen = pixels; }
    int penWidth() const override { return m_pen; }
    void setPenStyle(PenStyle s) override { m_style = s; }
    PenStyle penStyle() const override { return m_style; }
    void setTextColor(Color c) override { m_text = c; }
    Color textColor() const override { return m_text; }
    void setCurrentPosition(double x, double y) override
    {
        m_x = x;
        m_y = y;
    }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setFontBold(bool b) override { m_bold = b; }
    bool fontBold() const override { return m_bold; }
    void setFontSize(double p) override { m_size = p; }
    double fontSize() const override { return m_size; }
    // Every character is 5 units wide, every text 10 high.
    void printText(const QString &text, bool stay = true) override
    {
        ops << QStringLiteral("text %1 %2 %3 %4").arg(num(m_x), num(m_y), col(m_text), text);
        if (stay)
            m_x += textWidth(text);
    }
    double textWidth(const QString &text) const override { return 5.0 * text.size(); }
    double textHeight(const QString &) const override { return 10.0; }
    void clear() override { ops << QStringLiteral("clear"); }
    void setBackgroundColor(Color c) override
    {
        m_bg = c;
        clear();
    }
    Color backgroundColor() const override { return m_bg; }

    QStringList ops;

private:
    QString style() const { return m_style == PenStyle::Dotted ? QStringLiteral("dotted") : QStringLiteral("solid"); }

    int m_pen = 1;
    PenStyle m_style = PenStyle::Solid;
    Color m_text;
    Color m_bg {255, 255, 255};
    double m_x = 0, m_y = 0;
    bool m_bold = false;
    double m_size = 12;
};
