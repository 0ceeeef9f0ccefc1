#include "QtCanvas.h"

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
};

QTEST_MAIN(TestQtCanvasLines)
#include "test_qt_canvas_lines.moc"
