#include "plots/PlotRender.h"
#include "support/RecordingCanvas.h"
#include "support/TestSeasons.h"

#include <QTest>

namespace {

struct NoLabels : PanelLabelSink
{
    int calls = 0;
    void setPanelLabel(int, const QString &) override { ++calls; }
};

// n played games with scores that wander, half at home.
Season SeasonOf(int n)
{
    Season s;
    s.NumGames = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        s.TeamScore[i] = static_cast<std::int16_t>((i * 7) % 11);
        s.OppScore[i] = static_cast<std::int16_t>((i * 5) % 9);
        s.HomeAway[i] = static_cast<std::int16_t>(1 + i % 2);
    }
    s.FindLastPlayedGame();
    return s;
}

QString N(double v)
{
    return RecordingCanvas::num(v);
}

const QString White = QStringLiteral("#ffffff");
const QString Magenta = QStringLiteral("#800080");
const QString Black = QStringLiteral("#000000");
const QString Blue = QStringLiteral("#0000ff");
const QString Red = QStringLiteral("#ff0000");

struct Display
{
    Season season;
    Statistics stats;
    PlotState plot;
    RecordingCanvas canvas {5.0, 10.0};
    NoLabels labels;

    Display(const Season &s, int plotNumber)
        : season(s)
    {
        ComputeStatistics(season, stats);
        ChoosePlot(plot, plotNumber, stats);
        plot.SelectedGame = plot.CursorGame = stats.PlayedGames;
        DrawPlotScreen(canvas, plot, season, stats);
    }

    // Moves the cursor to game g and returns what that drew.
    QStringList moveTo(int g)
    {
        canvas.ops.clear();
        plot.SelectedGame = g;
        ShowSelectedGame(canvas, plot, season, stats, labels);
        return canvas.ops;
    }

    double x(double g) const { return GameToX(plot.axis, g); }
    double y(int k, int i) const { return ValueToY(plot.axis, SeriesValue(stats, plot.def, k, i)); }
    QString column(double g, const QString &color, const char *style) const
    {
        return QStringLiteral("line %1 327 %1 7 %2 %3").arg(N(x(g)), color, QLatin1String(style));
    }
    QStringList grid() const
    {
        QStringList lines;
        const AxisState &a = plot.axis;
        for (int j = 1; j < a.ValueAxisIntervals; ++j) {
            const double yy = ValueToY(a, a.ValueAxisLow + a.ValueAxisStep * j);
            lines << QStringLiteral("line 37 %1 467 %1 #000000 dotted").arg(N(yy));
        }
        return lines;
    }
    QString bar(int k, const QString &color) const
    {
        return QStringLiteral("line %1 %2 %1 %3 %4 solid").arg(N(x(k)), N(ValueToY(plot.axis, 0)), N(y(k, 1)), color);
    }
    QString zeroLine() const
    {
        return QStringLiteral("line 37 %1 467 %1 #000000 solid").arg(N(ValueToY(plot.axis, 0)));
    }
    QString ellipse(int k, const QString &color) const
    {
        return QStringLiteral("ellipse %1 %2 5 %3 %4").arg(N(x(k)), N(y(k, 1)), color, N(11.0 / 6.0));
    }
};

} // namespace

class TestPlotCursor : public QObject
{
    Q_OBJECT

private slots:
    void fullDrawingOrder()
    {
        Display d(SeasonOf(4), 7);
        const QStringList &ops = d.canvas.ops;
        QCOMPARE(ops[0], QStringLiteral("fill 37 7 467 327 #ffffff"));
        QCOMPARE(ops[1], QStringLiteral("frame 36 6 468 328 #000000"));
        // Series 2 first, so series 1 lies on top; the grid over both.
        const qsizetype red = ops.indexOf(QStringLiteral("point %1 %2 #ff0000").arg(N(d.x(1)), N(d.y(1, 2))));
        const qsizetype blue = ops.indexOf(QStringLiteral("point %1 %2 #0000ff").arg(N(d.x(1)), N(d.y(1, 1))));
        QVERIFY(red > 0);
        QVERIFY(blue > red);
        QCOMPARE(ops[blue + 3], QStringLiteral("lineto %1 %2 #0000ff solid").arg(N(d.x(4)), N(d.y(4, 1))));
        const qsizetype grid = ops.indexOf(d.grid().first());
        QVERIFY(grid > blue);
        QCOMPARE(ops.mid(grid, d.grid().size()), d.grid());
        QVERIFY(ops.contains(QStringLiteral("fill 484 6 636 343 #000000")));
        QVERIFY(ops.contains(QStringLiteral("frame 484 6 636 343 #ff0000")));
        // Ends with the cursor at the last game.
        QCOMPARE(ops.last(), d.column(4, Magenta, "dotted"));
        QCOMPARE(d.plot.CursorGame, 4);
        // The panel labels are controls: the drawing leaves them, moving the cursor fills them.
        QCOMPARE(d.labels.calls, 0);
        d.moveTo(3);
        QVERIFY(d.labels.calls >= 22);
        QCOMPARE(d.plot.CursorGame, 3);
    }

    void linesCursorStepRepairsOnlyItsNeighbours()
    {
        Display d(SeasonOf(200), 7);
        d.moveTo(100);
        const QStringList ops = d.moveTo(101);
        QStringList expected {d.column(100, White, "solid")};
        for (auto [i, color] : {std::pair {2, Red}, std::pair {1, Blue}}) {
            expected << QStringLiteral("point %1 %2 %3").arg(N(d.x(99)), N(d.y(99, i)), color);
            for (int k = 100; k <= 101; ++k)
                expected << QStringLiteral("lineto %1 %2 %3 solid").arg(N(d.x(k)), N(d.y(k, i)), color);
        }
        expected << d.grid() << d.column(101, Magenta, "dotted");
        QCOMPARE(ops, expected);
        QCOMPARE(d.plot.CursorGame, 101);
    }

    void repairRangeStaysInsideTheSeason_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("from the first game") << 1 << 2 << 1 << 2;
        QTest::newRow("from the last game") << 6 << 5 << 5 << 6;
    }

    void repairRangeStaysInsideTheSeason()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, a);
        QFETCH(int, b);
        Display d(SeasonOf(6), 1);
        d.moveTo(from);
        const QStringList ops = d.moveTo(to);
        QCOMPARE(ops[0], d.column(from, White, "solid"));
        QCOMPARE(ops[1], QStringLiteral("point %1 %2 #ff0000").arg(N(d.x(a)), N(d.y(a, 2))));
        const qsizetype blue = ops.indexOf(QStringLiteral("point %1 %2 #0000ff").arg(N(d.x(a)), N(d.y(a, 1))));
        QVERIFY(blue > 1);
        QCOMPARE(ops[blue - 1], QStringLiteral("lineto %1 %2 #ff0000 solid").arg(N(d.x(b)), N(d.y(b, 2))));
        QCOMPARE(ops[blue + (b - from) + 1], QStringLiteral("lineto %1 %2 #0000ff solid").arg(N(d.x(b)), N(d.y(b, 1))));
    }

    void barsCursorStepRepairsOnlyItsNeighbours()
    {
        Display d(SeasonOf(120), 8);
        d.moveTo(60);
        const QStringList ops = d.moveTo(61);
        QStringList expected {d.column(60, White, "solid"), d.ellipse(60, White), d.zeroLine()};
        for (int k = 59; k <= 61; ++k)
            expected << d.bar(k, Blue);
        expected << d.grid() << d.column(61, Magenta, "dotted") << d.ellipse(61, Magenta);
        QCOMPARE(ops, expected);
    }

    void cursorStepCostDoesNotGrowWithTheSeason()
    {
        for (int plot : {1, 2, 7, 8}) {
            Display small(SeasonOf(12), plot);
            Display large(SeasonOf(200), plot);
            small.moveTo(6);
            large.moveTo(100);
            const QStringList a = small.moveTo(7);
            const QStringList b = large.moveTo(101);
            QVERIFY2(b.size() <= 30, qPrintable(QString::number(b.size())));
            // On 200 games the bars lie 1.7 units apart, so the erased ellipse box reaches two
            // bars on each side rather than one: a fixed number more, whatever the season.
            const qsizetype extraBars = large.plot.def.isBars() ? 2 : 0;
            QCOMPARE(b.size() - large.grid().size(), a.size() - small.grid().size() + extraBars);
            for (const QString &op : b)
                QVERIFY2(!op.startsWith(QLatin1String("fill")) && !op.startsWith(QLatin1String("text"))
                                 && op != QLatin1String("clear"),
                         qPrintable(op));
        }
    }

    void ellipseReachingPastThePlotAreaIsRepairedAroundIt()
    {
        // On 200 games the first game lies 1.7 units inside the plot area, closer than the
        // cursor ellipse's half width: its white erase reaches the frame and the background.
        Display d(SeasonOf(200), 8);
        d.canvas.setBackgroundColor(PlotBackground);
        d.moveTo(1);
        const QStringList ops = d.moveTo(2);
        QVERIFY(!ops.contains(QStringLiteral("clear")));
        QVERIFY(!ops.contains(QStringLiteral("fill 37 7 467 327 #ffffff")));
        QCOMPARE(ops[0], d.column(1, White, "solid"));
        QCOMPARE(ops[1], d.ellipse(1, White));
        // The box round the old ellipse back to the background, past the frame on the left.
        QVERIFY2(ops[2].startsWith(QLatin1String("fill ")) && ops[2].section(u' ', 1, 1).toDouble() < 36
                         && ops[2].endsWith(QLatin1String("#ffffe0")),
                 qPrintable(ops[2]));
        QVERIFY2(ops[3].startsWith(QLatin1String("fill 37 ")) && ops[3].endsWith(QLatin1String("#ffffff")),
                 qPrintable(ops[3]));
        QCOMPARE(ops[4], QStringLiteral("frame 36 6 468 328 #000000"));
        // Bars 1 and 2 lie under the erased box; game 3 is the usual neighbour.
        const qsizetype zero = ops.indexOf(d.zeroLine());
        QVERIFY(zero > 4);
        QCOMPARE(ops.mid(zero + 1, 3), (QStringList {d.bar(1, Blue), d.bar(2, Blue), d.bar(3, Blue)}));
        QCOMPARE(ops.last(), d.ellipse(2, Magenta));
        QCOMPARE(d.plot.CursorGame, 2);
        QVERIFY(ops.size() < 30);
    }

    void ellipseOverTheGameLabelsRedrawsThoseLabels()
    {
        // Margins 5, -4, 7 on an axis from -4 to 8: game 2's bar ends on the bottom edge and
        // its ellipse reaches the game labels under it.
        Display d(MakeSeason({{5, 0}, {0, 4}, {7, 0}, {2, 1}}), 8);
        QCOMPARE(d.plot.axis.ValueAxisLow, -4.0);
        d.moveTo(2);
        const QStringList ops = d.moveTo(3);
        QStringList texts;
        for (const QString &op : ops)
            if (op.startsWith(QLatin1String("text ")))
                texts << op.section(u' ', 4);
        // Game 2 sits on the tick labelled 2; only that label is drawn again.
        QCOMPARE(d.plot.axis.GameAxisStep, 1.0);
        QCOMPARE(texts, QStringList {QStringLiteral("2")});
    }
};

QTEST_APPLESS_MAIN(TestPlotCursor)
#include "test_plot_cursor.moc"
