#pragma once

#include "draw/QtCanvas.h"

#include <functional>
#include <QWidget>

// The client area: shows the canvas image and reports presses and moves in canvas units.
class CanvasWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget *parent = nullptr);

    QtCanvas &canvas() { return m_canvas; }
    // Turns device pixels of this widget into canvas units.
    QPointF toCanvas(QPointF widgetPos) const;

    std::function<void()> onResized;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPointF)> onMousePress;
    std::function<void(QPointF)> onMouseMove;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QtCanvas m_canvas;
};
