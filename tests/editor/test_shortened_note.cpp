#include "draw/QtCanvas.h"
#include "editor/EditorDrawing.h"

#include <QGuiApplication>
#include <QTest>

// A note wider than its cell shows as the longest start of it that fits the 120-unit cell.
class TestShortenedNote : public QObject
{
    Q_OBJECT

private slots:
    void longestStartThatFits_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<double>("points");
        QTest::newRow("empty") << QString() << 32.4;
        QTest::newRow("short") << QStringLiteral("Rain") << 32.4;
        QTest::newRow("long") << QStringLiteral("A note long enough to be shortened on screen") << 32.4;
        QTest::newRow("wide letters") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW") << 32.4;
        QTest::newRow("narrow letters") << QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii") << 32.4;
        QTest::newRow("spaces") << QStringLiteral("a                                  b") << 32.4;
        QTest::newRow("small window") << QStringLiteral("A note long enough to be shortened on screen") << 10.8;
    }

    void longestStartThatFits()
    {
        QFETCH(QString, note);
        QFETCH(double, points);
        QtCanvas canvas(QSize(1920, 1080));
        canvas.setFontSize(points);
        const QString shown = ShortenedNote(canvas, note);
        QVERIFY(note.startsWith(shown));
        QVERIFY2(canvas.textWidth(shown) <= 120.0, qPrintable(shown));
        if (shown.size() < note.size())
            QVERIFY2(canvas.textWidth(note.left(shown.size() + 1)) > 120.0, qPrintable(shown));
    }
};

QTEST_MAIN(TestShortenedNote)
#include "test_shortened_note.moc"
