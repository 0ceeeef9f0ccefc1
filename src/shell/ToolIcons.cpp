#include "shell/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace ToolIcons {

namespace {

const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Shade(128, 128, 128);

// The outline through the points, closed back to the first when asked.
QPainterPath Path(std::initializer_list<QPointF> points, bool closed = false)
{
    QPainterPath path;
    for (const QPointF &point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

// Every picture is drawn on a 20 x 20 grid; the painter scales it to the button.
void DrawNew(QPainter &p)
{
    const QPainterPath page = Path({{4, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {4, 18.5}}, true);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawPath(page);
    // The folded corner.
    const QPainterPath fold = Path({{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}});
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(fold);
}

void DrawOpen(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    // The back of the folder with its tab.
    const QPainterPath back = Path({{1.5, 16.5}, {1.5, 4.5}, {3, 3}, {7, 3}, {8.5, 4.5}, {15.5, 4.5}, {15.5, 8}});
    p.setBrush(QColor(192, 160, 0));
    p.drawPath(back);
    // The front flap, swung open.
    const QPainterPath front = Path({{1.5, 16.5}, {5, 8}, {18.5, 8}, {15, 16.5}}, true);
    p.setBrush(QColor(255, 224, 64));
    p.drawPath(front);
    // An arrow coming out of it.
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.drawLine(QPointF(13, 6), QPointF(16, 2));
    p.drawLine(QPointF(16, 2), QPointF(13.5, 2));
    p.drawLine(QPointF(16, 2), QPointF(16, 4.5));
}

void DrawSave(QPainter &p)
{
    // A floppy disk.
    const QPainterPath body = Path({{2.5, 2.5}, {16, 2.5}, {17.5, 4}, {17.5, 17.5}, {2.5, 17.5}}, true);
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0, 0, 128));
    p.drawPath(body);
    // The metal shutter and its window.
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(5.5, 2.5, 9, 5));
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(11.5, 3.5, 2, 3));
    // The label.
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 10.5, 11, 7));
    p.setPen(QPen(Shade, 0.8));
    p.drawLine(QPointF(6, 13), QPointF(14, 13));
    p.drawLine(QPointF(6, 15.5), QPointF(14, 15.5));
}

void DrawEdit(QPainter &p)
{
    // A pencil lying from the lower left to the upper right, writing on a line.
    p.setPen(QPen(Shade, 1));
    p.drawLine(QPointF(1.5, 18.5), QPointF(18.5, 18.5));
    p.save();
    p.translate(3, 17);
    p.rotate(-45);
    p.setPen(QPen(Ink, 0.8));
    // Point: bare wood and lead.
    const QPainterPath point = Path({{0, 0}, {4, -2}, {4, 2}}, true);
    p.setBrush(QColor(240, 208, 160));
    p.drawPath(point);
    const QPainterPath lead = Path({{0, 0}, {1.5, -0.75}, {1.5, 0.75}}, true);
    p.setBrush(Ink);
    p.drawPath(lead);
    // Painted body, metal band, eraser.
    p.setBrush(QColor(255, 200, 0));
    p.drawRect(QRectF(4, -2, 11, 4));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(15, -2, 2, 4));
    p.setBrush(QColor(240, 112, 144));
    p.drawRect(QRectF(17, -2, 2.5, 4));
    p.restore();
}

void DrawPlots(QPainter &p)
{
    // Axes, grid and a season line.
    p.setPen(QPen(Ink, 1));
    p.drawLine(QPointF(2.5, 1.5), QPointF(2.5, 17.5));
    p.drawLine(QPointF(2.5, 17.5), QPointF(18.5, 17.5));
    p.setPen(QPen(Shade, 0.6, Qt::DotLine));
    for (double y : {5.5, 9.5, 13.5})
        p.drawLine(QPointF(3, y), QPointF(18.5, y));
    p.setPen(QPen(QColor(200, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF line[] = {{3.5, 14}, {6.5, 10}, {9.5, 12}, {12.5, 6}, {15.5, 8}, {18, 3}};
    p.drawPolyline(line, 6);
}

void DrawSummary(QPainter &p)
{
    // A table of figures: header row and columns.
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 2.5, 17, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(QRectF(2, 3, 16, 3));
    p.setPen(QPen(Shade, 0.8));
    for (double y : {9, 12, 15})
        p.drawLine(QPointF(2, y), QPointF(18, y));
    p.drawLine(QPointF(8, 6), QPointF(8, 17));
    p.drawLine(QPointF(13, 6), QPointF(13, 17));
    p.setPen(QPen(Ink, 1.2));
    for (double y : {7.5, 10.5, 13.5, 16.5}) {
        p.drawLine(QPointF(3, y), QPointF(6.5, y));
        p.drawLine(QPointF(9.5, y), QPointF(11.5, y));
        p.drawLine(QPointF(14.5, y), QPointF(16.5, y));
    }
}

void DrawFigure(QPainter &p, double cx, const QColor &shirt)
{
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(QColor(255, 220, 180));
    p.drawEllipse(QPointF(cx, 5), 2.6, 2.6);
    QPainterPath body = Path({{cx - 4, 18.5}, {cx - 4, 12}});
    body.quadTo(cx - 4, 8.5, cx, 8.5);
    body.quadTo(cx + 4, 8.5, cx + 4, 12);
    body.lineTo(cx + 4, 18.5);
    body.closeSubpath();
    p.setBrush(shirt);
    p.drawPath(body);
}

void DrawOpponents(QPainter &p)
{
    // Two players facing each other: us in blue, them in red.
    DrawFigure(p, 5.5, QColor(0, 64, 200));
    DrawFigure(p, 14.5, QColor(200, 0, 0));
}

void DrawHelp(QPainter &p)
{
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(255, 255, 128));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRectF(1.5, 1.5, 17, 17), Qt::AlignCenter, QStringLiteral("?"));
}

QPixmap Blank(int size, qreal dpr)
{
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap ToolPicture(int index, int size, qreal dpr)
{
    QPixmap pixmap = Blank(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 20.0, size / 20.0);
    switch (index) {
    case 0:
        DrawNew(p);
        break;
    case 1:
        DrawOpen(p);
        break;
    case 2:
        DrawSave(p);
        break;
    case 3:
        DrawEdit(p);
        break;
    case 4:
        DrawPlots(p);
        break;
    case 5:
        DrawSummary(p);
        break;
    case 6:
        DrawOpponents(p);
        break;
    case 7:
        DrawHelp(p);
        break;
    default:
        break;
    }
    return pixmap;
}

QPixmap Emblem(int size, qreal dpr)
{
    // The same design as the desktop icon: a green board, a white score sheet and a season line.
    QPixmap pixmap = Blank(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    p.setPen(QPen(QColor(0, 64, 0), 1.5));
    p.setBrush(QColor(0, 128, 64));
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 7, 7);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(9, 8, 30, 32));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    for (double y : {16.0, 24.0, 32.0})
        p.drawLine(QPointF(11, y), QPointF(37, y));
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF line[] = {{12, 34}, {18, 26}, {24, 29}, {30, 18}, {36, 12}};
    p.drawPolyline(line, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 208, 0));
    p.drawEllipse(QPointF(36, 12), 3.2, 3.2);
    return pixmap;
}

QPixmap Prompt(PromptPicture picture, int size, qreal dpr)
{
    QPixmap pixmap = Blank(size, dpr);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(22);
    p.setFont(font);
    switch (picture) {
    case PromptPicture::Question:
        p.setPen(QPen(QColor(0, 0, 96), 1.5));
        p.setBrush(QColor(64, 112, 208));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(Paper);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case PromptPicture::Exclamation:
        p.setPen(QPen(QColor(96, 64, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 208, 0));
        p.drawPath(Path({{16, 2.5}, {30, 29}, {2, 29}}, true));
        p.setPen(Ink);
        p.drawText(QRectF(2, 8, 28, 22), Qt::AlignCenter, QStringLiteral("!"));
        break;
    case PromptPicture::Critical:
        p.setPen(QPen(QColor(96, 0, 0), 1.5));
        p.setBrush(QColor(208, 32, 32));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(QPen(Paper, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    }
    return pixmap;
}

} // namespace ToolIcons
