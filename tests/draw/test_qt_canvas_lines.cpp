#include "draw/QtCanvas.h"

#include <functional>
#include <vector>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

// Lines on the Qt canvas must set exactly the pixels Qt's own stroker sets for the same pen
// (solid lines square-capped, patterned ones flat), whatever way the canvas draws them.
class TestQtCanvasLines : public QObject
{
    Q_OBJECT

    static QImage Stroked(QSize size, QPoint p, QPoint q, int width, Qt::PenStyle style)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(255, 255, 255));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(QColor(0, 0, 170));
        pen.setWidth(width);
        pen.setStyle(style);
        pen.setCapStyle(style == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(p), QPointF(q));
        return image;
    }

private slots:
    void sameAsStroker_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::newRow("horizontal") << 37.0 << 100.0 << 467.0 << 100.0;
        QTest::newRow("horizontal, right to left") << 467.0 << 41.3 << 37.2 << 41.3;
        QTest::newRow("vertical") << 120.5 << 327.0 << 120.5 << 7.0;
        QTest::newRow("vertical, top down") << 121.0 << 7.4 << 121.0 << 326.6;
        QTest::newRow("short vertical bar") << 200.0 << 167.0 << 200.0 << 160.8;
        QTest::newRow("one pixel") << 300.0 << 300.0 << 300.2 << 300.1;
        QTest::newRow("point") << 5.0 << 5.0 << 5.0 << 5.0;
        QTest::newRow("at the canvas edge") << 0.0 << 0.0 << 640.0 << 0.0;
        QTest::newRow("diagonal") << 40.0 << 300.0 << 460.0 << 20.0;
        QTest::newRow("nearly flat") << 40.0 << 100.0 << 460.0 << 100.4;
    }

    void sameAsStroker()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        const QSize size(1920, 1080);
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dotted, PenStyle::Dashed}) {
            for (int width = 1; width <= 4; ++width) {
                // A thin solid slanted line is plotted, not stroked: see thinSlantedLine.
                const bool slanted = std::round(x1 * 3) != std::round(x2 * 3) && y1 != y2;
                if (style == PenStyle::Solid && width == 1 && slanted)
                    continue;
                QtCanvas canvas(size);
                canvas.setBackgroundColor(Color {255, 255, 255});
                canvas.setPenStyle(style);
                canvas.setPenWidth(width);
                canvas.line(x1, y1, x2, y2, Color {0, 0, 170});
                const QPointF a = canvas.toDevice(x1, y1);
                const QPointF b = canvas.toDevice(x2, y2);
                const QPoint p(int(std::round(a.x())), int(std::round(a.y())));
                const QPoint q(int(std::round(b.x())), int(std::round(b.y())));
                const Qt::PenStyle qtStyle = style == PenStyle::Solid ? Qt::SolidLine
                        : style == PenStyle::Dotted                   ? Qt::DotLine
                                                                      : Qt::DashLine;
                const QImage expected = Stroked(size, p, q, width, qtStyle);
                QVERIFY2(canvas.image() == expected,
                         qPrintable(QStringLiteral("style %1, width %2").arg(int(style)).arg(width)));
                QCOMPARE(canvas.currentX(), x2);
                QCOMPARE(canvas.currentY(), y2);
            }
        }
    }

    // A thin solid slanted line sets one pixel on every row or column of its longer direction,
    // from end to end, each within half a pixel of the true line.
    void thinSlantedLine_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::newRow("steep, up") << 40.0 << 300.0 << 41.7 << 20.0;
        QTest::newRow("steep, down") << 212.3 << 20.0 << 214.0 << 326.0;
        QTest::newRow("flat") << 40.0 << 100.0 << 460.0 << 100.4;
        QTest::newRow("right to left") << 460.0 << 20.0 << 40.0 << 300.0;
        QTest::newRow("diagonal") << 100.0 << 100.0 << 200.0 << 197.2;
        QTest::newRow("off the canvas") << -20.0 << 340.0 << 30.0 << 400.0;
    }

    void thinSlantedLine()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        const QSize size(1920, 1080);
        QtCanvas canvas(size);
        canvas.setBackgroundColor(Color {255, 255, 255});
        canvas.line(x1, y1, x2, y2, Color {0, 0, 170});
        const QPointF a = canvas.toDevice(x1, y1);
        const QPointF b = canvas.toDevice(x2, y2);
        const QPoint p(int(std::round(a.x())), int(std::round(a.y())));
        const QPoint q(int(std::round(b.x())), int(std::round(b.y())));
        const bool steep = std::abs(q.y() - p.y()) > std::abs(q.x() - p.x());
        const int from = steep ? std::min(p.y(), q.y()) : std::min(p.x(), q.x());
        const int to = steep ? std::max(p.y(), q.y()) : std::max(p.x(), q.x());
        const QImage &image = canvas.image();
        int set = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                set += image.pixel(x, y) != qRgb(255, 255, 255);
        int expected = 0;
        for (int major = from; major <= to; ++major) {
            // Where the true line crosses this row (or column).
            const double t = double(major - (steep ? p.y() : p.x())) / ((steep ? q.y() - p.y() : q.x() - p.x()));
            const double minor = (steep ? p.x() + t * (q.x() - p.x()) : p.y() + t * (q.y() - p.y()));
            int onLine = 0;
            for (int m = int(std::floor(minor - 0.5)); m <= int(std::ceil(minor + 0.5)); ++m) {
                const QPoint px = steep ? QPoint(m, major) : QPoint(major, m);
                if (!image.rect().contains(px))
                    continue;
                if (std::abs(m - minor) <= 0.5 + 1e-9 && image.pixel(px) == qRgb(0, 0, 170))
                    ++onLine;
            }
            const QPoint nearest
                    = steep ? QPoint(int(std::round(minor)), major) : QPoint(major, int(std::round(minor)));
            if (image.rect().contains(nearest)) {
                QVERIFY2(onLine == 1, qPrintable(QStringLiteral("%1 pixels at %2").arg(onLine).arg(major)));
                ++expected;
            }
        }
        QCOMPARE(set, expected);
        QCOMPARE(canvas.currentX(), x2);
        QCOMPARE(canvas.currentY(), y2);
    }

    // A repair draws whole lines again inside a clip: inside it they must lie exactly where
    // the whole line lies, dots and dashes in step; outside it nothing changes.
    void clippedLineLiesWhereTheWholeLineLies_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::newRow("grid line") << 37.0 << 120.3 << 467.0 << 120.3;
        QTest::newRow("right to left") << 467.0 << 41.3 << 37.2 << 41.3;
        QTest::newRow("cursor column") << 200.7 << 327.0 << 200.7 << 7.0;
        QTest::newRow("top down") << 121.0 << 7.4 << 121.0 << 326.6;
        QTest::newRow("diagonal") << 40.0 << 300.0 << 460.0 << 20.0;
    }

    void clippedLineLiesWhereTheWholeLineLies()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        const QSize size(1920, 1080);
        const Color ink {0, 0, 170};
        const Color white {255, 255, 255};
        const std::vector<CanvasArea> clips = {{95.3, 7, 99.1, 327},
                                               {36, 7, 40, 327},
                                               {463.5, 0, 470, 350},
                                               {0, 118, 640, 123.7},
                                               {0, 200.2, 640, 210},
                                               {0, 0, 20, 350},
                                               {199.2, 100, 203, 140},
                                               {37, 7, 467, 327}};
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dotted, PenStyle::Dashed}) {
            for (int width = 1; width <= 2; ++width) {
                QtCanvas whole(size);
                whole.setBackgroundColor(white);
                whole.setPenStyle(style);
                whole.setPenWidth(width);
                whole.line(x1, y1, x2, y2, ink);
                for (const CanvasArea &clip : clips) {
                    QtCanvas clipped(size);
                    clipped.setBackgroundColor(white);
                    clipped.setPenStyle(style);
                    clipped.setPenWidth(width);
                    clipped.setClip(clip);
                    clipped.line(x1, y1, x2, y2, ink);
                    clipped.clearClip();
                    // After the clip is gone, lines draw everywhere again.
                    clipped.setPenStyle(PenStyle::Solid);
                    clipped.setPenWidth(1);
                    clipped.line(0, 349, 640, 349, ink);
                    // The clip covers every pixel the rectangle touches.
                    const QRect inside = QRect(QPoint(int(std::floor(clip.x1 * clipped.scaleX())),
                                                      int(std::floor(clip.y1 * clipped.scaleY()))),
                                               QPoint(int(std::ceil(clip.x2 * clipped.scaleX())),
                                                      int(std::ceil(clip.y2 * clipped.scaleY()))))
                                                 .intersected(QRect(QPoint(), size));
                    QImage expected(size, QImage::Format_RGB32);
                    expected.fill(QColor(255, 255, 255));
                    {
                        QPainter painter(&expected);
                        painter.drawImage(inside.topLeft(), whole.image(), inside);
                        const int bottom = int(std::round(clipped.toDevice(0, 349).y()));
                        painter.fillRect(QRect(0, bottom, size.width(), 1), QColor(0, 0, 170));
                    }
                    QVERIFY2(clipped.image() == expected,
                             qPrintable(QStringLiteral("style %1, width %2, clip %3..%4 x %5..%6")
                                                .arg(int(style))
                                                .arg(width)
                                                .arg(clip.x1)
                                                .arg(clip.x2)
                                                .arg(clip.y1)
                                                .arg(clip.y2)));
                }
            }
        }
    }

    // A cursor step draws the smoothed lines of its columns again inside a clip, over the same
    // background: every pixel inside the clip must come out as the whole line left it, however
    // the clip cuts the line's rows (its top, its sides, through its ends), at every scale.
    void clippedWideLineIsTheWholeLine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QPointF>>("points");
        const QList<QPointF> zigzag = {{40, 300}, {42.2, 30.5}, {44.4, 290.2}, {46.6, 120}, {48.8, 121.7}, {51, 20}};
        const QList<QPointF> slanted = {{40, 300}, {460, 20}, {300, 320}};
        const QList<QPointF> edge = {{0.3, 10}, {1.1, 340}, {639.4, 20}, {639.9, 330}};
        for (const QSize &size : {QSize(1920, 1080), QSize(3840, 2160), QSize(1366, 768)}) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("steep zigzag " + at) << size << zigzag;
            QTest::newRow("slanted " + at) << size << slanted;
            QTest::newRow("along the edges " + at) << size << edge;
        }
    }

    void clippedWideLineIsTheWholeLine()
    {
        QFETCH(QSize, size);
        QFETCH(QList<QPointF>, points);
        const Color ink {0, 0, 170};
        const Color white {255, 255, 255};
        auto draw = [&](QtCanvas &canvas) {
            canvas.setBackgroundColor(white);
            canvas.setPenUnits(PenUnits::CanvasUnits);
            canvas.setPenWidth(1);
            canvas.setCurrentPosition(points.first().x(), points.first().y());
            for (const QPointF &p : points.sliced(1))
                canvas.lineTo(p.x(), p.y(), ink);
        };
        QtCanvas whole(size);
        draw(whole);
        const std::vector<CanvasArea> clips = {{41.5, 7, 43.1, 327},
                                               {43.9, 100, 47.2, 200.5},
                                               {0, 25.3, 640, 31.9},
                                               {44.2, 280.1, 44.7, 300},
                                               {0, 0, 2, 350},
                                               {638.5, 0, 640, 350},
                                               {250.3, 0, 260.9, 350}};
        for (const CanvasArea &clip : clips) {
            QtCanvas clipped(size);
            clipped.setClip(clip);
            draw(clipped);
            const QRect inside = QRect(QPoint(int(std::floor(clip.x1 * clipped.scaleX())),
                                              int(std::floor(clip.y1 * clipped.scaleY()))),
                                       QPoint(int(std::ceil(clip.x2 * clipped.scaleX())),
                                              int(std::ceil(clip.y2 * clipped.scaleY()))))
                                         .intersected(QRect(QPoint(), size));
            QVERIFY2(clipped.image().copy(inside) == whole.image().copy(inside),
                     qPrintable(QStringLiteral("clip %1..%2 x %3..%4")
                                        .arg(clip.x1)
                                        .arg(clip.x2)
                                        .arg(clip.y1)
                                        .arg(clip.y2)));
        }
    }

    // The canvas puts the background down only where nothing covers it, when the picture is
    // wanted; the picture must be the one an eager background gives, which taking the picture
    // after every drawing forces.
    void lateBackgroundIsTheEagerOne()
    {
        const Color white {255, 255, 255};
        const Color blue {0, 0, 170};
        const Color yellow {255, 255, 85};
        const std::vector<std::function<void(QtCanvas &)>> steps = {
                [&](QtCanvas &c) { c.setBackgroundColor(white); },
                [&](QtCanvas &c) { c.fillRect(10, 10, 300, 200, blue); },
                [&](QtCanvas &c) { c.fillRect(50, 50, 100, 100, white); },
                [&](QtCanvas &c) {
                    c.setClip({40, 40, 120, 120});
                },
                [&](QtCanvas &c) { c.fillRect(0, 0, 640, 350, white); },
                [&](QtCanvas &c) {
                    c.setTextColor(yellow);
                    c.setCurrentPosition(45, 60);
                    c.printText(QStringLiteral("Tigers"), true);
                },
                [&](QtCanvas &c) { c.line(0, 0, 640, 350, yellow); },
                [&](QtCanvas &c) { c.clearClip(); },
                [&](QtCanvas &c) { c.ellipse(400, 250, 30, blue, 1.0); },
                [&](QtCanvas &c) { c.frameRect(350, 20, 600, 80, blue); },
                [&](QtCanvas &c) { c.line(310, 0, 310, 350, white); },
                [&](QtCanvas &c) {
                    c.setTextColor(blue);
                    c.setCurrentPosition(330, 150);
                    c.printText(QStringLiteral("Margin of Victory"), false);
                },
                [&](QtCanvas &c) { c.setBackgroundColor(yellow); },
                [&](QtCanvas &c) { c.fillRect(0, 0, 320, 175, blue); },
                [&](QtCanvas &c) {
                    c.setTextColor(white);
                    c.setCurrentPosition(300, 170);
                    c.printText(QStringLiteral("W-L-T"), true);
                },
        };
        for (std::size_t upTo = 1; upTo <= steps.size(); ++upTo) {
            QtCanvas late(QSize(1366, 768));
            QtCanvas eager(QSize(1366, 768));
            for (std::size_t k = 0; k < upTo; ++k) {
                steps[k](late);
                steps[k](eager);
                eager.image();
            }
            QVERIFY2(late.image() == eager.image(), qPrintable(QStringLiteral("after step %1").arg(upTo)));
        }
    }
};

QTEST_MAIN(TestQtCanvasLines)
#include "test_qt_canvas_lines.moc"
