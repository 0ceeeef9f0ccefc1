#pragma once

#include "draw/Canvas.h"
#include "draw/PrinterPage.h"
#include "draw/Prompter.h"

#include <QString>

class QWidget;

// What a screen needs from the main window: its canvas, the parent and placement of its
// controls, the prompter, the printer, and the way back to the idle state.
class ScreenHost
{
public:
    virtual ~ScreenHost() = default;

    virtual Canvas &canvas() = 0;
    // Parent of every screen control.
    virtual QWidget *canvasWidget() = 0;
    virtual Prompter &prompter() = 0;
    virtual PrinterPageFactory &printers() = 0;

    virtual void ReturnToIdle() = 0;
    // Draws the whole current screen now (PaintScreen).
    virtual void RepaintNow() = 0;
    // Shows what was drawn into the canvas inside that canvas rectangle.
    virtual void showCanvasArea(double x1, double y1, double x2, double y2) = 0;
    // The hourglass pointer over the window, or the arrow again.
    virtual void setBusy(bool busy) = 0;
    // Places a control in canvas units; it keeps that place when the window is resized.
    virtual void placeControl(QWidget *control, double left, double top, double width, double height) = 0;
    // The window's font size fixed at start-up, in points.
    virtual double baseFontSize() const = 0;
};

// Colours a control from the palette (-1 leaves that colour alone) and sets its font.
void StyleControl(QWidget *control, int background, int text, const QString &family, double points, bool bold = false);
