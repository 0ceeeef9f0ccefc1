#include "draw/CellPrimitives.h"
#include "draw/QtCanvas.h"

#include <QGuiApplication>
#include <QTest>

// Geometry read back from the canvas image. The canvas is 1280 x 700 pixels, two pixels per
// canvas unit, so canvas coordinates are checked at pixel precision.
class TestCellPrimitives : public QObject
{
    Q_OBJECT

    static QColor At(const QtCanvas &c, double x, double y)
    {
        const QPointF p = c.toDevice(x, y);
        return c.image().pixelColor(int(p.x()), int(p.y()));
    }

    // The leftmost and topmost pixel columns/rows that are not the background.
    static QRect InkBounds(const QtCanvas &c)
    {
        const QImage &img = c.image();
        const QRgb bg = img.pixel(0, 0);
        int l = img.width(), t = img.height(), r = -1, b = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != bg) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                    t = std::min(t, y);
                    b = std::max(b, y);
                }
        return QRect(QPoint(l, t), QPoint(r, b));
    }

private slots:
    void printAtFractionalCell()
    {
        QtCanvas c(QSize(1280, 700));
        PrintAtCell(c, PaletteIndex::LightCyan, 12, 68.5, QStringLiteral("L"));
        // The text starts at x 540, top at y 154, and leaves the current position after it.
        QCOMPARE(c.textColor(), PaletteColor(PaletteIndex::LightCyan));
        QCOMPARE(c.currentY(), 154.0);
        QVERIFY(qAbs(c.currentX() - (540.0 + c.textWidth(QStringLiteral("L")))) < 1e-9);
        const QRect ink = InkBounds(c);
        QVERIFY2(ink.left() >= 1080 && ink.left() <= 1080 + 6, qPrintable(QString::number(ink.left())));
        QVERIFY(ink.top() >= 308);
        QVERIFY(ink.bottom() < 308 + int(c.textHeight(QStringLiteral("L")) * 2) + 1);
    }

    void centredHeading()
    {
        QtCanvas c(QSize(1280, 700));
        c.setFontSize(12);
        c.setFontBold(true);
        const QString heading = QStringLiteral("TEAM RESULTS PLOTS");
        PrintCenteredAtCell(c, PaletteIndex::Yellow, 5, 41, heading);
        const QRect ink = InkBounds(c);
        const double centre = (ink.left() + ink.right() + 1) / 2.0 / 2.0;
        QVERIFY2(qAbs(centre - 320.0) < 2.0, qPrintable(QString::number(centre)));
        QVERIFY(ink.top() >= 56 * 2);
        QCOMPARE(c.currentY(), 56.0);
    }

    void rightAligned()
    {
        QtCanvas c(QSize(1280, 700));
        PrintRightAtCell(c, PaletteIndex::White, 3, 11, QStringLiteral("123"));
        // Ends at the left edge of column 11, x = 80.
        QVERIFY(qAbs(c.currentX() - 80.0) < 1e-9);
        QVERIFY(InkBounds(c).right() < 160 + 1);
    }

    void plotsMenuPanel()
    {
        QtCanvas c(QSize(1280, 700));
        DrawShadowPanel(c, PaletteIndex::LightRed, PaletteIndex::Blue, 4, 22, 20, 38);
        QCOMPARE(c.penWidth(), 1);
        // Body from (168, 42) to (472, 322), blue inside, light red border, shadow to (480, 336).
        QCOMPARE(At(c, 320, 180), QColor(0, 0, 128));
        QCOMPARE(At(c, 168, 180), QColor(255, 0, 0));
        QCOMPARE(At(c, 320, 42), QColor(255, 0, 0));
        QCOMPARE(At(c, 476, 200), QColor(128, 128, 128));
        QCOMPARE(At(c, 320, 330), QColor(128, 128, 128));
        QCOMPARE(At(c, 170, 330), QColor(255, 255, 255)); // left of the shadow
        QCOMPARE(At(c, 482, 200), QColor(255, 255, 255));
        QCOMPARE(At(c, 320, 338), QColor(255, 255, 255));
        QCOMPARE(At(c, 166, 180), QColor(255, 255, 255));
    }

    void clearBoxTakesThePanelAndItsShadow()
    {
        QtCanvas c(QSize(1280, 700));
        c.fillRect(0, 0, 639, 349, PaletteColor(PaletteIndex::Red));
        ClearBox(c, 1, 28, 25, 50);
        // x from 214 to 634 is background; outside it the red stays.
        QCOMPARE(At(c, 213, 100), QColor(128, 0, 0));
        QCOMPARE(At(c, 214.5, 100), QColor(255, 255, 255));
        QCOMPARE(At(c, 633.5, 349), QColor(255, 255, 255));
        QCOMPARE(At(c, 635, 100), QColor(128, 0, 0));

        QtCanvas d(QSize(1280, 700));
        DrawShadowPanel(d, PaletteIndex::LightRed, PaletteIndex::Blue, 4, 22, 20, 38);
        ClearBox(d, 4, 22, 20, 38);
        QVERIFY(InkBounds(d).isEmpty() || InkBounds(d).width() <= 0);
    }
};

QTEST_MAIN(TestCellPrimitives)
#include "test_cell_primitives.moc"
