#include "draw/ScreenFont.h"
#include "shell/StartupGeometry.h"

#include <QTest>

// The window's font size on screens of every shape.
class TestStartupGeometry : public QObject
{
    Q_OBJECT
private slots:
    void fontRequest_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("points");
        // Pixels at 15 twips a pixel (96 dpi).
        QTest::newRow("640 x 480, the layout's own screen") << 640 << 480 << 12.0;
        QTest::newRow("1024 x 768, 4:3") << 1024 << 768 << 19.2;
        QTest::newRow("1366 x 768, by its height") << 1366 << 768 << 19.2;
        QTest::newRow("1920 x 1080, by its height") << 1920 << 1080 << 27.0;
        QTest::newRow("1920 x 1200, by its height") << 1920 << 1200 << 30.0;
        QTest::newRow("2560 x 1440") << 2560 << 1440 << 36.0;
        QTest::newRow("3840 x 2160") << 3840 << 2160 << 54.0;
        QTest::newRow("1280 x 1024, 5:4, by its width") << 1280 << 1024 << 24.0;
    }
    void fontRequest()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, points);
        QCOMPARE(BaseFontRequest(width * 15.0, height * 15.0), points);
    }
};

QTEST_MAIN(TestStartupGeometry)
#include "test_startup_geometry.moc"
