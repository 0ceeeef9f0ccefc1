#include "shell/CanvasWidget.h"

#include <QMouseEvent>
#include <QPainter>

CanvasWidget::CanvasWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setObjectName(QStringLiteral("canvas"));
}

QPointF CanvasWidget::toCanvas(QPointF widgetPos) const
{
    const double w = std::max(1, width());
    const double h = std::max(1, height());
    return {widgetPos.x() * Canvas::Width / w, widgetPos.y() * Canvas::Height / h};
}

void CanvasWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = m_canvas.image();
    const QRect r = event->rect();
    const double dpr = devicePixelRatioF();
    const QRect source(int(r.x() * dpr), int(r.y() * dpr), int(r.width() * dpr), int(r.height() * dpr));
    painter.drawImage(r, image, source);
}

void CanvasWidget::resizeEvent(QResizeEvent *)
{
    const double dpr = devicePixelRatioF();
    m_canvas.resize(QSize(int(width() * dpr), int(height() * dpr)));
    if (onResized)
        onResized();
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    if (onMousePress)
        onMousePress(event->button(), event->modifiers(), toCanvas(event->position()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (onMouseMove)
        onMouseMove(toCanvas(event->position()));
}
