#pragma once

#include "Canvas.h"

#include <QList>
#include <QString>

// A canvas that keeps the texts and fills drawn on it. Every character is 7 units wide, so
// the placement of a text can be checked to the unit.
class SummaryRecordingCanvas : public Canvas
{
public:
    static constexpr double CharWidth = 7.0;

    struct Text
    {
        QString text;
        double x;
        double y;
        Color color;
        bool bold;
        double right() const { return x + CharWidth * text.size(); }
    };
    struct Fill
    {
        double x1, y1, x2, y2;
        Color color;
    };

    QList<Text> texts;
    QList<Fill> fills;

    // The texts drawn with their top at that cell row.
    QList<Text> onRow(double row) const
    {
        QList<Text> out;
        for (const Text &t : texts)
            if (qFuzzyCompare(t.y + 1.0, (row - 1.0) * 14.0 + 1.0))
                out << t;
        return out;
    }

    void fillRect(double x1, double y1, double x2, double y2, Color color) override
    {
        fills << Fill {x1, y1, x2, y2, color};
    }
    void frameRect(double, double, double, double, Color) override { }
    void line(double, double, double x2, double y2, Color) override { setCurrentPosition(x2, y2); }
    void lineTo(double x, double y, Color) override { setCurrentPosition(x, y); }
    void setPoint(double x, double y, Color) override { setCurrentPosition(x, y); }
    void ellipse(double x, double y, double, Color, double) override { setCurrentPosition(x, y); }

    void setPenWidth(int pixels) override { m_penWidth = pixels; }
    int penWidth() const override { return m_penWidth; }
    void setPenStyle(PenStyle style) override { m_penStyle = style; }
    PenStyle penStyle() const override { return m_penStyle; }

    void setTextColor(Color color) override { m_textColor = color; }
    Color textColor() const override { return m_textColor; }
    void setCurrentPosition(double x, double y) override
    {
        m_x = x;
        m_y = y;
    }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setFontBold(bool bold) override { m_bold = bold; }
    bool fontBold() const override { return m_bold; }
    void setFontSize(double points) override { m_fontSize = points; }
    double fontSize() const override { return m_fontSize; }

    void printText(const QString &text, bool stay = true) override
    {
        texts << Text {text, m_x, m_y, m_textColor, m_bold};
        if (stay) {
            m_x += textWidth(text);
        } else {
            m_x = 0;
            m_y += 14.0;
        }
    }
    double textWidth(const QString &text) const override { return CharWidth * text.size(); }
    double textHeight(const QString &) const override { return 14.0; }

    void clear() override
    {
        texts.clear();
        fills.clear();
    }
    void setBackgroundColor(Color color) override { m_background = color; }
    Color backgroundColor() const override { return m_background; }

private:
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    Color m_textColor {0, 0, 0};
    Color m_background {255, 255, 255};
    bool m_bold = false;
    double m_fontSize = 12.0;
    double m_x = 0;
    double m_y = 0;
};
