#include "plots/NiceAxisRange.h"
#include "plots/PlotRender.h"
#include "support/RecordingCanvas.h"

#include <QTest>

class TestNiceAxisRange : public QObject
{
    Q_OBJECT

    static bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

private slots:
    void ranges_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("widen");
        QTest::addColumn<double>("axisLow");
        QTest::addColumn<double>("axisHigh");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("intervals");

        // The game axis runs from 0 to one past the last played game.
        const struct
        {
            int games;
            double high, step;
            int intervals;
        } games[] = {{1, 2, 0.5, 4},
                     {2, 3, 0.5, 6},
                     {3, 4, 1, 4},
                     {9, 10, 2, 5},
                     {10, 12, 2, 6},
                     {20, 25, 5, 5},
                     {81, 100, 20, 5},
                     {162, 180, 20, 9},
                     {200, 250, 50, 5}};
        for (const auto &g : games)
            QTest::addRow("game axis, %d games", g.games)
                    << 0.0 << double(g.games + 1) << false << 0.0 << g.high << g.step << g.intervals;

        QTest::newRow("lines 0..1") << 0.0 << 1.0 << false << 0.0 << 1.0 << 0.2 << 5;
        QTest::newRow("lines 0.5..0.75") << 0.5 << 0.75 << false << 0.5 << 0.75 << 0.05 << 5;
        QTest::newRow("lines 0.333..0.8") << 0.333 << 0.8 << false << 0.3 << 0.8 << 0.1 << 5;
        QTest::newRow("scores 60..95") << 60.0 << 95.0 << false << 60.0 << 95.0 << 5.0 << 7;
        QTest::newRow("scores 60..97") << 60.0 << 97.0 << false << 60.0 << 100.0 << 5.0 << 8;
        QTest::newRow("lines all 1") << 1.0 << 1.0 << false << 0.9 << 1.0 << 0.02 << 5;
        QTest::newRow("lines all 0") << 0.0 << 0.0 << false << 0.0 << 1.0 << 0.2 << 5;

        QTest::newRow("bars -3..5") << -3.0 << 5.0 << true << -4.0 << 6.0 << 2.0 << 5;
        QTest::newRow("bars 0..7") << 0.0 << 7.0 << true << -1.0 << 8.0 << 1.0 << 9;
        QTest::newRow("bars all 0") << 0.0 << 0.0 << true << -0.2 << 1.2 << 0.2 << 7;
        QTest::newRow("bars -12..9") << -12.0 << 9.0 << true << -15.0 << 10.0 << 5.0 << 5;
    }

    void ranges()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, widen);
        QFETCH(double, axisLow);
        QFETCH(double, axisHigh);
        QFETCH(double, step);
        QFETCH(int, intervals);
        const AxisRange r = NiceAxisRange(5.5, low, high, widen);
        const QString got = QStringLiteral("(%1, %2, %3, %4)")
                                    .arg(r.low, 0, 'g', 17)
                                    .arg(r.high, 0, 'g', 17)
                                    .arg(r.step, 0, 'g', 17)
                                    .arg(r.intervals);
        QVERIFY2(Near(r.low, axisLow), qPrintable(got));
        QVERIFY2(Near(r.high, axisHigh), qPrintable(got));
        QVERIFY2(Near(r.step, step), qPrintable(got));
        QCOMPARE(r.intervals, intervals);
        // High is Low plus the intervals' steps, up to rounding.
        QVERIFY2(Near(r.low + r.intervals * r.step, r.high), qPrintable(got));
    }

    void tickLabelTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("valueLabel");
        QTest::addColumn<QString>("gameLabel");
        QTest::newRow(".25") << 0.25 << " .25"
                             << ".25";
        QTest::newRow("1.5") << 1.5 << " 1.5"
                             << "1.5";
        QTest::newRow("-5") << -5.0 << "-5"
                            << "5";
        QTest::newRow("0") << 0.0 << " 0"
                           << "0";
        QTest::newRow("noise above 12") << 12.000000000000002 << " 12"
                                        << "12";
        QTest::newRow("noise below .6") << 0.6000000000000001 << " .6"
                                        << ".6";
        QTest::newRow("-.2") << -0.2 << "-.2"
                             << ".2";
        QTest::newRow("200") << 200.0 << " 200"
                             << "200";
        QTest::newRow("rounded to hundredths") << 0.333 << " .33"
                                               << ".33";
    }

    void tickLabelTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, valueLabel);
        QFETCH(QString, gameLabel);
        QCOMPARE(TickLabelText(value), valueLabel);
        if (value >= 0)
            QCOMPARE(GameTickLabelText(value), gameLabel);
    }

    void oneGameAxisLabels()
    {
        // One played game: 0 to 2 by halves, labels without their sign position, centred
        // on their ticks under the plot.
        AxisState axis;
        const AxisRange g = NiceAxisRange(5.5, 0, 2, false);
        axis.GameAxisLow = g.low;
        axis.GameAxisHigh = g.high;
        axis.GameAxisStep = g.step;
        axis.GameAxisIntervals = g.intervals;
        RecordingCanvas c(5.0, 10.0);
        DrawGameAxisLabels(c, axis);
        QStringList texts;
        for (const QString &op : c.ops) {
            const QStringList f = op.split(u' ');
            QCOMPARE(f[0], QStringLiteral("text"));
            QCOMPARE(f[2], QStringLiteral("330"));
            QCOMPARE(f[3], QStringLiteral("#000000"));
            const double centre = f[1].toDouble() + 5.0 * f[4].size() / 2.0;
            QVERIFY(std::fabs(centre - GameToX(axis, f[4].toDouble())) < 1e-9);
            texts << f[4];
        }
        QCOMPARE(texts, (QStringList {"0", ".5", "1", "1.5", "2"}));
    }

    void fractionAxisLabelsRunFromTheTop()
    {
        AxisState axis;
        axis.ValueAxisLow = 0;
        axis.ValueAxisHigh = 1;
        axis.ValueAxisStep = 0.2;
        axis.ValueAxisIntervals = 5;
        RecordingCanvas c(5.0, 10.0);
        DrawValueAxisLabels(c, axis);
        QStringList texts;
        for (const QString &op : c.ops) {
            // "text x y colour label", the label keeping its leading space.
            const QString label = op.section(u' ', 4);
            const double x = op.section(u' ', 1, 1).toDouble();
            const double y = op.section(u' ', 2, 2).toDouble();
            QVERIFY2(std::fabs(x + 5.0 * label.size() - 34.0) < 1e-9, qPrintable(op));
            QVERIFY2(std::fabs(y + 5.0 - ValueToY(axis, label.toDouble())) < 1e-9, qPrintable(op));
            texts << label;
        }
        QCOMPARE(texts, (QStringList {" 1", " .8", " .6", " .4", " .2", " 0"}));
    }
};

QTEST_APPLESS_MAIN(TestNiceAxisRange)
#include "test_nice_axis_range.moc"
