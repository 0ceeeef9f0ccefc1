#pragma once

#include "Canvas.h"

#include <QList>
#include <QString>
#include <QStringList>

// A canvas that keeps what was drawn: every text with its place, colour and font, and every
// rectangle. Each character is 6 units wide, so placements can be checked exactly.
class RecordingCanvas : public Canvas
{
public:
    static constexpr double CharWidth = 6.0;

    struct Text
    {
        QString text;
        double x, y;
        Color color;
        double size;
        bool bold;
        double right() const { return x + CharWidth * text.size(); }
    };
    struct Rect
    {
        bool filled;
        double x1, y1, x2, y2;
        Color color;
    };

    QList<Text> texts;
    QList<Rect> rects;

    // The texts drawn with this content, in drawing order.
    QList<Text> find(const QString &text) const
    {
        QList<Text> found;
        for (const Text &t : texts)
            if (t.text == text)
                found << t;
        return found;
    }
    // The texts whose top is at canvas row `row` (text cells of 14 units), left to right.
    QStringList onRow(double row) const
    {
        QList<Text> found;
        for (const Text &t : texts)
            if (t.y == (row - 1) * 14.0)
                found << t;
        std::stable_sort(found.begin(), found.end(), [](const Text &a, const Text &b) { return a.x < b.x; });
        QStringList out;
        for (const Text &t : found)
            out << t.text;
        return out;
    }

    void fillRect(double x1, double y1, double x2, double y2, Color color) override
    {
        rects << Rect {true, x1, y1, x2, y2, color};
    }
    void frameRect(double x1, double y1, double x2, double y2, Color color) override
    {
        rects << Rect {false, x1, y1, x2, y2, color};
    }
    void line(double, double, double x2, double y2, Color) override { setCurrentPosition(x2, y2); }
    void lineTo(double x, double y, Color) override { setCurrentPosition(x, y); }
    void setPoint(double x, double y, Color) override { setCurrentPosition(x, y); }
    void ellipse(double x, double y, double, Color, double) override { setCurrentPosition(x, y); }

    void setPenWidth(int pixels) override { m_pen = pixels; }
    int penWidth() const override { return m_pen; }
    void setPenStyle(PenStyle style) override { m_style = style; }
    PenStyle penStyle() const override { return m_style; }

    void setTextColor(Color color) override { m_color = color; }
    Color textColor() const override { return m_color; }
    void setCurrentPosition(double x, double y) override
    {
        m_x = x;
        m_y = y;
    }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setFontBold(bool bold) override { m_bold = bold; }
    bool fontBold() const override { return m_bold; }
    void setFontSize(double points) override { m_size = points; }
    double fontSize() const override { return m_size; }

    void printText(const QString &text, bool stay = true) override
    {
        texts << Text {text, m_x, m_y, m_color, m_size, m_bold};
        if (stay)
            m_x += textWidth(text);
        else
            m_y += 14.0;
    }
    double textWidth(const QString &text) const override { return CharWidth * text.size(); }
    double textHeight(const QString &) const override { return 12.0; }

    void clear() override
    {
        texts.clear();
        rects.clear();
    }
    void setBackgroundColor(Color color) override
    {
        m_background = color;
        clear();
    }
    Color backgroundColor() const override { return m_background; }

private:
    int m_pen = 1;
    PenStyle m_style = PenStyle::Solid;
    Color m_color {};
    Color m_background {255, 255, 255};
    bool m_bold = false;
    double m_size = 12.0;
    double m_x = 0, m_y = 0;
};
