#pragma once

#include "draw/Color.h"

#include <QString>

// A rectangle of the canvas, corner to corner, in canvas units.
struct CanvasArea
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class PenStyle { Solid = 0, Dashed = 1, Dotted = 2 };

// The logical 640 x 350 drawing surface every screen paints on. Coordinates are canvas
// units (reals); pen widths are device pixels; font sizes are points.
class Canvas
{
public:
    static constexpr double Width = 640.0;
    static constexpr double Height = 350.0;

    virtual ~Canvas() = default;

    // Solid fill between two corners, edges included.
    virtual void fillRect(double x1, double y1, double x2, double y2, Color color) = 0;
    // Outline between two corners with the current pen.
    virtual void frameRect(double x1, double y1, double x2, double y2, Color color) = 0;
    // Line from A to B; the current position becomes B.
    virtual void line(double x1, double y1, double x2, double y2, Color color) = 0;
    // Line from the current position to B; the current position becomes B.
    virtual void lineTo(double x, double y, Color color) = 0;
    // One point; the current position becomes that point.
    virtual void setPoint(double x, double y, Color color) = 0;
    // Outline centred on (x, y); aspect is the vertical radius over the horizontal one.
    virtual void ellipse(double x, double y, double radius, Color color, double aspect) = 0;

    virtual void setPenWidth(int pixels) = 0;
    virtual int penWidth() const = 0;
    virtual void setPenStyle(PenStyle style) = 0;
    virtual PenStyle penStyle() const = 0;

    virtual void setTextColor(Color color) = 0;
    virtual Color textColor() const = 0;
    virtual void setCurrentPosition(double x, double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // Text with its top-left corner at the current position, transparent background.
    // stay: the position ends just after the text; otherwise at the start of the next line.
    virtual void printText(const QString &text, bool stay = true) = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;

    // Erases everything to the background colour.
    virtual void clear() = 0;
    // Changes the background colour, which also erases.
    virtual void setBackgroundColor(Color color) = 0;
    virtual Color backgroundColor() const = 0;

    // Keeps drawing inside a rectangle until clearClip(), so that a partial repair can draw
    // whole lines again at the cost of the part it needs. A canvas that cannot clip draws
    // everywhere: slower, the same picture for drawing that repeats what is there.
    virtual void setClip(const CanvasArea &) { }
    virtual void clearClip() { }
};
