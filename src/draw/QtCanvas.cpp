#include "draw/QtCanvas.h"

#include "draw/QtPenStyle.h"
#include "draw/WideLine.h"

#include <cmath>
#include <QPen>
#include <QTextLayout>

namespace {
QColor ToQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}
} // namespace

QtCanvas::QtCanvas(QSize deviceSize, double dpi)
    : m_dpi(dpi)
{
    resize(deviceSize);
}

QtCanvas::~QtCanvas()
{
    if (m_painter.isActive())
        m_painter.end();
}

void QtCanvas::resize(QSize deviceSize)
{
    if (m_painter.isActive())
        m_painter.end();
    m_size = QSize(std::max(1, deviceSize.width()), std::max(1, deviceSize.height()));
    // The image is made by the first drawing: until then the canvas is its background colour,
    // and a window's first frame (blank under the toolbar) needs no picture of its own.
    m_image = QImage();
    m_bits = nullptr;
    m_pending = QRegion(QRect(QPoint(0, 0), m_size));
    m_clip.reset();
    m_sx = m_size.width() / Width;
    m_sy = m_size.height() / Height;
    setCurrentPosition(0, 0);
}

const QImage &QtCanvas::image() const
{
    auto *self = const_cast<QtCanvas *>(this);
    self->ensureImage();
    self->reveal(QRect(QPoint(0, 0), m_size));
    return m_image;
}

QImage QtCanvas::takeImage()
{
    image();
    m_painter.end();
    QImage picture = std::move(m_image);
    resize(QSize(1, 1));
    return picture;
}

void QtCanvas::setImageFormat(QImage::Format format)
{
    if (format == m_format || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return;
    m_format = format;
    if (m_image.isNull())
        return;
    m_painter.end();
    m_image.convertTo(format);
    beginPainting();
}

void QtCanvas::ensureImage()
{
    if (!m_image.isNull())
        return;
    m_image = QImage(m_size, m_format);
    beginPainting();
}

void QtCanvas::beginPainting()
{
    m_painter.begin(&m_image);
    // The painter has the image to itself now: these are the pixels it draws into.
    m_bits = m_image.bits();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (m_clip)
        m_painter.setClipRect(*m_clip);
}

QPainter &QtCanvas::painter()
{
    ensureImage();
    return m_painter;
}

void QtCanvas::reveal(const QRect &area)
{
    if (m_pending.isEmpty() || !m_pending.intersects(area))
        return;
    // Every waiting rectangle the area touches is filled whole: the waiting region stays a few
    // rectangles however many small drawings there are, and no pixel is filled twice.
    QRegion hit;
    for (const QRect &r : m_pending)
        if (r.intersects(area))
            hit += r;
    QPainter &p = painter();
    // The background lies under everything, clipped or not.
    if (m_clip)
        p.setClipping(false);
    for (const QRect &r : hit)
        p.fillRect(r, ToQColor(backgroundColor()));
    if (m_clip)
        p.setClipRect(*m_clip);
    m_pending -= hit;
}

void QtCanvas::fillDevice(const QRect &r, Color color)
{
    if (color == backgroundColor()) {
        // Background over background changes nothing: only what is not waiting for it is filled.
        if (m_pending.isEmpty()) {
            painter().fillRect(r, ToQColor(color));
            return;
        }
        const QRegion rest = QRegion(m_clip ? r.intersected(*m_clip) : r).subtracted(m_pending);
        for (const QRect &part : rest)
            painter().fillRect(part, ToQColor(color));
        return;
    }
    if (!m_pending.isEmpty())
        m_pending -= QRegion(m_clip ? r.intersected(*m_clip) : r);
    painter().fillRect(r, ToQColor(color));
}

QRect QtCanvas::deviceRect(double x1, double y1, double x2, double y2) const
{
    const int l = int(std::floor(std::min(x1, x2) * m_sx)) - 2;
    const int t = int(std::floor(std::min(y1, y2) * m_sy)) - 2;
    const int r = int(std::ceil(std::max(x1, x2) * m_sx)) + 2;
    const int b = int(std::ceil(std::max(y1, y2) * m_sy)) + 2;
    return QRect(QPoint(l, t), QPoint(r, b)).intersected(QRect(QPoint(0, 0), m_size));
}

void QtCanvas::setDpi(double dpi)
{
    if (dpi > 0)
        m_dpi = dpi;
}

void QtCanvas::setFontFamily(const QString &family)
{
    m_family = family;
}

FontCache::Key QtCanvas::fontKey() const
{
    return {m_family, std::max(1, int(std::lround(fontSize() * m_dpi / 72.0))), fontBold()};
}

QFont QtCanvas::currentFont() const
{
    return m_fonts.font(fontKey()).font;
}

const QFontMetricsF &QtCanvas::metrics() const
{
    return m_fonts.font(fontKey()).metrics;
}

const FontCache::SetText &QtCanvas::setText(const QString &text) const
{
    return m_fonts.setText(fontKey(), text);
}

double QtCanvas::advance(const QString &text) const
{
    return setText(text).advance;
}

void QtCanvas::applyPen(Color color)
{
    QPen pen(ToQColor(color));
    pen.setWidth(penWidth());
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(ToQtPenStyle(penStyle()));
    if (penStyle() == PenStyle::Solid)
        pen.setCapStyle(Qt::SquareCap);
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
}

void QtCanvas::fillRect(double x1, double y1, double x2, double y2, Color color)
{
    const int l = int(std::lround(std::min(x1, x2) * m_sx));
    const int t = int(std::lround(std::min(y1, y2) * m_sy));
    const int r = int(std::lround(std::max(x1, x2) * m_sx));
    const int b = int(std::lround(std::max(y1, y2) * m_sy));
    fillDevice(QRect(QPoint(l, t), QPoint(r, b)), color);
}

int QtCanvas::scaledPenPixels() const
{
    return PenDevicePixels(penWidth(), std::min(m_sx, m_sy));
}

namespace {
// The first of the `width` device pixels across a stroke centred on `centre`: its edges fall on
// pixel boundaries, so it is crisp and covers the same pixels each time it is drawn.
int StrokeStart(double centre, int width)
{
    return int(std::lround(centre - width / 2.0));
}
} // namespace

void QtCanvas::scaledLine(QPointF a, QPointF b, Color color)
{
    const int w = scaledPenPixels();
    const bool vertical = std::abs(a.x() - b.x()) < 1e-6;
    const bool horizontal = std::abs(a.y() - b.y()) < 1e-6;
    if (vertical || horizontal) {
        // Along an axis, in whole pixels: nothing to smooth.
        const double across = vertical ? a.x() : a.y();
        const double from = vertical ? std::min(a.y(), b.y()) : std::min(a.x(), b.x());
        const double to = vertical ? std::max(a.y(), b.y()) : std::max(a.x(), b.x());
        const int band = StrokeStart(across, w);
        if (penStyle() == PenStyle::Solid) {
            // Square caps: half the width past either end.
            const int start = StrokeStart(from, w);
            const int end = std::max(start + w - 1, int(std::lround(to + w / 2.0)) - 1);
            fillDevice(vertical ? QRect(QPoint(band, start), QPoint(band + w - 1, end))
                                : QRect(QPoint(start, band), QPoint(end, band + w - 1)),
                       color);
            return;
        }
        const int start = int(std::lround(vertical ? a.y() : a.x()));
        const int end = int(std::lround(vertical ? b.y() : b.x()));
        plotPatternedBand(vertical, band, w, start, end, color);
        return;
    }
    if (penStyle() == PenStyle::Solid) {
        plotWideLine(a, b, w, color);
        return;
    }
    reveal(QRectF(a, b).normalized().adjusted(-w - 2, -w - 2, w + 2, w + 2).toAlignedRect());
    applyPen(color);
    QPen pen = painter().pen();
    pen.setWidth(w);
    painter().setPen(pen);
    painter().setRenderHint(QPainter::Antialiasing, true);
    painter().drawLine(a, b);
    painter().setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::plotPatternedBand(bool vertical, int band, int width, int start, int end, Color color)
{
    // Dots of a pen width, two widths apart (dashes of four, two apart), from the line's start:
    // the pattern keeps its place however much of the line a clip lets through, so a repair
    // draws the dots a full drawing drew. The stroker made a path of every dot of a wide line.
    const int on = (penStyle() == PenStyle::Dotted ? 1 : 4) * width;
    const int period = on + 2 * width;
    const int step = start <= end ? 1 : -1;
    const QRect line = vertical
            ? QRect(QPoint(band, std::min(start, end)), QPoint(band + width - 1, std::max(start, end)))
            : QRect(QPoint(std::min(start, end), band), QPoint(std::max(start, end), band + width - 1));
    reveal(line);
    ensureImage();
    const QRect bounds = (m_clip ? m_clip->intersected(m_image.rect()) : m_image.rect()).intersected(line);
    if (bounds.isEmpty())
        return;
    const QRgb rgb = qRgb(color.r, color.g, color.b);
    const qsizetype stride = m_image.bytesPerLine();
    const int from = vertical ? bounds.top() : bounds.left();
    const int to = vertical ? bounds.bottom() : bounds.right();
    for (int i = from; i <= to; ++i) {
        if ((i - start) * step % period >= on)
            continue;
        if (vertical) {
            auto *row = reinterpret_cast<QRgb *>(m_bits + i * stride);
            std::fill(row + bounds.left(), row + bounds.right() + 1, rgb);
        } else {
            for (int y = bounds.top(); y <= bounds.bottom(); ++y)
                reinterpret_cast<QRgb *>(m_bits + y * stride)[i] = rgb;
        }
    }
}

void QtCanvas::plotWideLine(QPointF a, QPointF b, int width, Color color)
{
    const double reach = width / 2.0 + 0.5;
    const QRect box = QRectF(a, b).normalized().adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1).toAlignedRect();
    reveal(box);
    ensureImage();
    const QRect bounds = (m_clip ? m_clip->intersected(m_image.rect()) : m_image.rect()).intersected(box);
    SetWideLine(m_bits, m_image.bytesPerLine(), m_image.width(), bounds, a, b, width, qRgb(color.r, color.g, color.b));
}

void QtCanvas::frameRect(double x1, double y1, double x2, double y2, Color color)
{
    if (penUnits() == PenUnits::CanvasUnits) {
        // Four square-capped sides, which meet at the corners.
        const QPointF a = toDevice(std::min(x1, x2), std::min(y1, y2));
        const QPointF b = toDevice(std::max(x1, x2), std::max(y1, y2));
        scaledLine(a, QPointF(b.x(), a.y()), color);
        scaledLine(QPointF(b.x(), a.y()), b, color);
        scaledLine(b, QPointF(a.x(), b.y()), color);
        scaledLine(QPointF(a.x(), b.y()), a, color);
        return;
    }
    applyPen(color);
    const QPointF a = toDevice(std::min(x1, x2), std::min(y1, y2));
    const QPointF b = toDevice(std::max(x1, x2), std::max(y1, y2));
    const int w = penWidth() + 1;
    reveal(QRect(a.toPoint(), b.toPoint()).adjusted(-w, -w, w, w));
    painter().drawRect(
            QRectF(QPointF(std::round(a.x()), std::round(a.y())), QPointF(std::round(b.x()), std::round(b.y()))));
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Color color)
{
    const QPointF a = toDevice(x1, y1);
    const QPointF b = toDevice(x2, y2);
    setCurrentPosition(x2, y2);
    if (penUnits() == PenUnits::CanvasUnits) {
        scaledLine(a, b, color);
        return;
    }
    const QPoint p(int(std::round(a.x())), int(std::round(a.y())));
    const QPoint q(int(std::round(b.x())), int(std::round(b.y())));
    const int width = penWidth();
    // A solid square-capped line along an axis covers exactly a rectangle of pixels: filling it
    // gives the same pixels as the stroker at a small part of its cost (the plots draw hundreds).
    if (penStyle() == PenStyle::Solid && width <= 3 && (p.x() == q.x() || p.y() == q.y())) {
        const int low = width / 2;
        const int high = (width - 1) / 2;
        fillDevice(QRect(QPoint(std::min(p.x(), q.x()) - low, std::min(p.y(), q.y()) - low),
                         QPoint(std::max(p.x(), q.x()) + high, std::max(p.y(), q.y()) + high)),
                   color);
        return;
    }
    const int w = width + 1;
    reveal(QRect(p, q).normalized().adjusted(-w, -w, w, w));
    if (penStyle() == PenStyle::Solid && width == 1) {
        plotThinLine(p, q, color);
        return;
    }
    QPoint from = p;
    QPoint to = q;
    if (!fitPatternedLineToClip(from, to, width))
        return;
    applyPen(color);
    painter().drawLine(QPointF(from), QPointF(to));
}

bool QtCanvas::fitPatternedLineToClip(QPoint &p, QPoint &q, int width) const
{
    // The stroker walks a patterned line pixel by pixel even where the clip hides it, so a
    // repair clipped to a few columns paid for the whole line. Its dots and dashes repeat
    // every 3 or 6 pen widths from the start: moving the start by whole periods keeps them
    // where they were.
    if (!m_clip || penStyle() == PenStyle::Solid || (p.x() != q.x() && p.y() != q.y()))
        return true;
    const int period = (penStyle() == PenStyle::Dotted ? 3 : 6) * width;
    const bool horizontal = p.y() == q.y();
    int start = horizontal ? p.x() : p.y();
    int end = horizontal ? q.x() : q.y();
    const int low = (horizontal ? m_clip->left() : m_clip->top()) - 2 * width;
    const int high = (horizontal ? m_clip->right() : m_clip->bottom()) + 2 * width;
    if (start <= end) {
        if (start < low)
            start += (low - start) / period * period;
        end = std::min(end, high);
        if (start > end)
            return false;
    } else {
        if (start > high)
            start -= (start - high) / period * period;
        end = std::max(end, low);
        if (start < end)
            return false;
    }
    if (horizontal) {
        p.setX(start);
        q.setX(end);
    } else {
        p.setY(start);
        q.setY(end);
    }
    return true;
}

void QtCanvas::plotThinLine(QPoint p, QPoint q, Color color)
{
    // The stroker sets a steep one-pixel line pixel by pixel through its span machinery, some
    // ten nanoseconds each: the scoring plot's two series cost two milliseconds. Bresenham's
    // steps into the painter's own pixels give the same kind of line: one pixel on every row
    // or column of the longer direction, from end to end, none more than half a pixel off.
    ensureImage();
    const QRect bounds = m_clip ? m_clip->intersected(m_image.rect()) : m_image.rect();
    const QRgb rgb = qRgb(color.r, color.g, color.b);
    const qsizetype stride = m_image.bytesPerLine();
    const int dx = std::abs(q.x() - p.x());
    const int dy = -std::abs(q.y() - p.y());
    const int stepX = p.x() < q.x() ? 1 : -1;
    const int stepY = p.y() < q.y() ? 1 : -1;
    int error = dx + dy;
    int x = p.x();
    int y = p.y();
    for (;;) {
        if (bounds.contains(x, y))
            reinterpret_cast<QRgb *>(m_bits + y * stride)[x] = rgb;
        if (x == q.x() && y == q.y())
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void QtCanvas::lineTo(double x, double y, Color color)
{
    line(currentX(), currentY(), x, y, color);
}

void QtCanvas::setPoint(double x, double y, Color color)
{
    const QPointF p = toDevice(x, y);
    if (penUnits() == PenUnits::CanvasUnits) {
        // A dot as wide as the pen: a series of one game still shows.
        const int w = scaledPenPixels();
        reveal(QRectF(p - QPointF(w + 2, w + 2), p + QPointF(w + 2, w + 2)).toAlignedRect());
        painter().setPen(QPen(ToQColor(color), w, Qt::SolidLine, Qt::RoundCap));
        painter().setRenderHint(QPainter::Antialiasing, true);
        painter().drawPoint(p);
        painter().setRenderHint(QPainter::Antialiasing, false);
        setCurrentPosition(x, y);
        return;
    }
    fillDevice(QRect(int(std::lround(p.x())), int(std::lround(p.y())), 1, 1), color);
    setCurrentPosition(x, y);
}

void QtCanvas::ellipse(double x, double y, double radius, Color color, double aspect)
{
    applyPen(color);
    // The radius is in horizontal units; it is the larger of the two radii.
    double rx = radius * m_sx;
    double ry = rx * aspect;
    if (aspect > 1.0) {
        ry = radius * m_sx;
        rx = ry / aspect;
    }
    const QPointF c = toDevice(x, y);
    const bool scaled = penUnits() == PenUnits::CanvasUnits;
    const double w = (scaled ? scaledPenPixels() : penWidth()) + 1;
    reveal(QRectF(c - QPointF(rx + w, ry + w), c + QPointF(rx + w, ry + w)).toAlignedRect());
    if (scaled) {
        QPen pen = painter().pen();
        pen.setWidth(scaledPenPixels());
        painter().setPen(pen);
        painter().setRenderHint(QPainter::Antialiasing, true);
    }
    painter().drawEllipse(toDevice(x, y), rx, ry);
    painter().setRenderHint(QPainter::Antialiasing, false);
    setCurrentPosition(x, y);
}

void QtCanvas::printText(const QString &text, bool stay)
{
    const FontCache::Font &font = m_fonts.font(fontKey());
    const QFontMetricsF &fm = font.metrics;
    const FontCache::SetText &set = m_fonts.setText(font.key, text);
    QPainter &p = painter();
    p.setPen(ToQColor(textColor()));
    // The baseline where the font's ascent puts it below the position.
    const QPointF at = toDevice(currentX(), currentY()) + QPointF(0, fm.ascent() - set.ascent);
    // Glyphs may reach past their advance and their line: a margin of a line's height all round.
    const double h = fm.height();
    reveal(QRectF(at - QPointF(h, h), at + QPointF(set.advance + h, 2 * h)).toAlignedRect());
    for (const QGlyphRun &run : set.runs)
        p.drawGlyphRun(at, run);
    if (stay)
        setCurrentPosition(currentX() + set.advance / m_sx, currentY());
    else
        setCurrentPosition(0, currentY() + fm.height() / m_sy);
}

double QtCanvas::textWidth(const QString &text) const
{
    return advance(text) / m_sx;
}

double QtCanvas::textHeight(const QString &) const
{
    return metrics().height() / m_sy;
}

void QtCanvas::clear()
{
    // The background is put down when the picture is wanted, where nothing else covers it: a
    // screen's panels cover most of the canvas, and filling under them first writes it twice.
    m_pending = QRegion(QRect(QPoint(0, 0), m_size));
    setCurrentPosition(0, 0);
}

void QtCanvas::setClip(const CanvasArea &area)
{
    const int l = int(std::floor(std::min(area.x1, area.x2) * m_sx));
    const int t = int(std::floor(std::min(area.y1, area.y2) * m_sy));
    const int r = int(std::ceil(std::max(area.x1, area.x2) * m_sx));
    const int b = int(std::ceil(std::max(area.y1, area.y2) * m_sy));
    m_clip = QRect(QPoint(l, t), QPoint(r, b));
    if (!m_image.isNull())
        m_painter.setClipRect(*m_clip);
}

void QtCanvas::clearClip()
{
    m_clip.reset();
    if (!m_image.isNull())
        m_painter.setClipping(false);
}
