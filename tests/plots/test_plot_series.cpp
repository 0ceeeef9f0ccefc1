#include "plots/PlotRender.h"
#include "plots/PlotSeries.h"
#include "support/TestSeasons.h"

#include <map>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Home win, away loss, home tie, an unplayed row, away win, a loss with no home/away code
// (an away game), home win.
Season MixedSeason(int trackTies)
{
    return MakeSeason({{3, 1, 2, "Bears", "04/01/24"},
                       {2, 4, 1, "Lions   ", "04/03/24"},
                       {5, 5, 2, "Owls", "04/05/24"},
                       {-1, -1, 1, "Rained Out", "04/06/24"},
                       {1, 0, 1, "   ", "04/08/24"},
                       {0, 2, 0, "Hawks", "04/09/24"},
                       {7, 3, 2, "Bears", "04/11/24"}},
                      trackTies,
                      10);
}

struct LabelRecord : PanelLabelSink
{
    std::map<int, QString> texts;
    void setPanelLabel(int index, const QString &text) override { texts[index] = text; }
};

} // namespace

class TestPlotSeries : public QObject
{
    Q_OBJECT

private slots:
    void definitions_data()
    {
        QTest::addColumn<int>("plot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("longTitle");
        QTest::addColumn<QString>("legend1");
        QTest::addColumn<QString>("legend2");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("style");
        QTest::addColumn<std::vector<double>>("series1");
        QTest::addColumn<std::vector<double>>("series2");
        QTest::addColumn<std::vector<double>>("valueAxis"); // low, high, step, intervals

        // The six played games of MixedSeason(1): W(H) L(A) T(H) W(A) L(A) W(H).
        const double third = 1.0 / 3.0;
        QTest::newRow("1 winning percentage")
                << 1 << "Winning Percentage"
                << "Winning Percentage, Overall (x) and Last 10 (o)"
                << "Overall"
                << "Last 10"
                << "0.##0" << 0 << std::vector<double> {1, 0.5, third, 0.5, 0.4, 0.5}
                << std::vector<double> {1, 0.5, third, 0.5, 0.4, 0.5} << std::vector<double> {0.3, 1, 0.1, 7};
        QTest::newRow("2 games over .500") << 2 << "Games Over 0.500"
                                           << "Games Over 0.500"
                                           << "  Games"
                                           << ""
                                           << "##0" << 1 << std::vector<double> {1, 0, 0, 1, 0, 1}
                                           << std::vector<double> {} << std::vector<double> {-0.2, 1.2, 0.2, 7};
        QTest::newRow("3 streaks") << 3 << "Win/Loss Streaks"
                                   << "Win/Loss Streaks"
                                   << "  Games"
                                   << ""
                                   << "##0" << 1 << std::vector<double> {1, -1, 1, 2, -1, 1} << std::vector<double> {}
                                   << std::vector<double> {-1.5, 2.5, 0.5, 8};
        QTest::newRow("4 home/away") << 4 << "Home/Away Percent"
                                     << "Winning Percentage, Home (x) and Away (o)"
                                     << " Home"
                                     << " Away"
                                     << "0.##0" << 0 << std::vector<double> {1, 1, 0.5, 0.5, 0.5, 2 * third}
                                     << std::vector<double> {0, 0, 0, 0.5, third, third}
                                     << std::vector<double> {0, 1, 0.2, 5};
        // Bars start their range at 0: the home streak never drops below 1 here.
        QTest::newRow("5 home streaks") << 5 << "Home Streaks"
                                        << "Home Streaks"
                                        << "  Home"
                                        << ""
                                        << "##0" << 1 << std::vector<double> {1, 1, 2, 2, 2, 3}
                                        << std::vector<double> {} << std::vector<double> {-0.5, 3.5, 0.5, 8};
        QTest::newRow("6 away streaks") << 6 << "Away Streaks"
                                        << "Away Streaks"
                                        << "  Away"
                                        << ""
                                        << "##0" << 1 << std::vector<double> {0, -1, -1, 1, -1, -1}
                                        << std::vector<double> {} << std::vector<double> {-1.5, 1.5, 0.5, 6};
        QTest::newRow("7 scoring") << 7 << "Scoring"
                                   << "Scoring, Team (x) and Opponent (o)"
                                   << "  Team"
                                   << "  Opp."
                                   << "##0" << 0 << std::vector<double> {3, 2, 5, 1, 0, 7}
                                   << std::vector<double> {1, 4, 5, 0, 2, 3} << std::vector<double> {0, 7, 1, 7};
        QTest::newRow("8 margin") << 8 << "Margin of Victory"
                                  << "Margin of Victory"
                                  << "Margin"
                                  << ""
                                  << "##0" << 1 << std::vector<double> {2, -2, 0, 1, -2, 4} << std::vector<double> {}
                                  << std::vector<double> {-3, 5, 1, 8};
    }

    void definitions()
    {
        QFETCH(int, plot);
        QFETCH(QString, title);
        QFETCH(QString, longTitle);
        QFETCH(QString, legend1);
        QFETCH(QString, legend2);
        QFETCH(QString, format);
        QFETCH(int, style);
        QFETCH(std::vector<double>, series1);
        QFETCH(std::vector<double>, series2);
        QFETCH(std::vector<double>, valueAxis);

        const Season season = MixedSeason(1);
        Statistics stats;
        ComputeStatistics(season, stats);
        QCOMPARE(stats.PlayedGames, std::int16_t(6));

        PlotState state;
        ChoosePlot(state, plot, stats);
        const PlotDefinition &d = state.def;
        QCOMPARE(state.PlotNumber, plot);
        QCOMPARE(state.PlotGameCount, 6);
        QCOMPARE(d.PlotTitle, title);
        QCOMPARE(d.PlotLongTitle, longTitle);
        QCOMPARE(d.SeriesLegend[1], legend1);
        QCOMPARE(d.SeriesLegend[2], legend2);
        QCOMPARE(d.PlotValueFormat, format);
        QCOMPARE(d.PlotStyle, style);
        QCOMPARE(d.SeriesCount, series2.empty() ? 1 : 2);
        QCOMPARE(d.VerticalGrid, 0);
        QCOMPARE(d.HorizontalGrid, 1);
        QCOMPARE(d.SeriesColor[1], 9);
        QCOMPARE(d.SeriesColor[2], 12);

        for (int k = 1; k <= 6; ++k) {
            QVERIFY2(std::fabs(SeriesValue(stats, d, k, 1) - series1[std::size_t(k - 1)]) < 1e-12,
                     qPrintable(QStringLiteral("series 1, game %1: %2").arg(k).arg(SeriesValue(stats, d, k, 1))));
            if (!series2.empty())
                QVERIFY2(std::fabs(SeriesValue(stats, d, k, 2) - series2[std::size_t(k - 1)]) < 1e-12,
                         qPrintable(QStringLiteral("series 2, game %1: %2").arg(k).arg(SeriesValue(stats, d, k, 2))));
        }

        ComputePlotAxes(state, stats);
        const AxisState &a = state.axis;
        QCOMPARE(a.GameAxisLow, 0.0);
        QCOMPARE(a.GameAxisHigh, 7.0);
        QCOMPARE(a.GameAxisIntervals, 7);
        const QString got = QStringLiteral("%1 %2 %3 %4")
                                    .arg(a.ValueAxisLow)
                                    .arg(a.ValueAxisHigh)
                                    .arg(a.ValueAxisStep)
                                    .arg(a.ValueAxisIntervals);
        QVERIFY2(std::fabs(a.ValueAxisLow - valueAxis[0]) < 1e-9, qPrintable(got));
        QVERIFY2(std::fabs(a.ValueAxisHigh - valueAxis[1]) < 1e-9, qPrintable(got));
        QVERIFY2(std::fabs(a.ValueAxisStep - valueAxis[2]) < 1e-9, qPrintable(got));
        QCOMPARE(a.ValueAxisIntervals, int(valueAxis[3]));
    }

    void outOfRangePlotNumberLoadsPlotOne()
    {
        QCOMPARE(LoadPlotDefinition(0).PlotTitle, QStringLiteral("Winning Percentage"));
        QCOMPARE(LoadPlotDefinition(9).PlotTitle, QStringLiteral("Winning Percentage"));
    }

    void panelLabels_data()
    {
        QTest::addColumn<int>("trackTies");
        QTest::addColumn<int>("plot");
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("labels"); // plabel(0..22); "-" for a label left alone

        // Game 3 is the 5-5 game at home: a tie when tracked, a win otherwise, "T " either way.
        QTest::newRow("tie tracked") << 1 << 1 << 3
                                     << QStringList {"3", "Home", "04/05/24", "Owls", "T ", "5-5", "0.333", "0.333",
                                                     "1", "1",    "1",        "1",    "0",  "1",   "0",     "1",
                                                     "0", "W ",   "W ",       "L ",   "1",  "2",   "1"};
        QTest::newRow("tie not tracked") << 0 << 1 << 3
                                         << QStringList {"3",     "Home",    "04/05/24", "Owls", "T ",      "5-5",
                                                         "0.667", "0.667",   "2",        "1",    "(0.667)", "2",
                                                         "0",     "(1.000)", "0",        "1",    "(0.000)", "W ",
                                                         "W ",    "L ",      "1",        "2",    "1"};
        // The fourth played game is season row 5: an all-blank opponent shows as nothing; a
        // bars plot fills only plabel(6).
        QTest::newRow("blank opponent, one series")
                << 1 << 3 << 4
                << QStringList {"4", "Away", "04/08/24", "",  "W ", "1-0", "2",  "-",  "2", "1", "1", "1",
                                "0", "1",    "1",        "1", "0",  "W ",  "W ", "W ", "2", "2", "1"};
        QTest::newRow("trailing spaces trimmed, loss")
                << 1 << 7 << 2
                << QStringList {"2", "Away", "04/03/24", "Lions", "L ", "2-4", "2",  "4",  "1", "1", "0", "1",
                                "0", "0",    "0",        "1",     "0",  "L ",  "W ", "L ", "1", "1", "1"};
    }

    void panelLabels()
    {
        QFETCH(int, trackTies);
        QFETCH(int, plot);
        QFETCH(int, game);
        QFETCH(QStringList, labels);
        const Season season = MixedSeason(trackTies);
        Statistics stats;
        ComputeStatistics(season, stats);
        PlotState p;
        ChoosePlot(p, plot, stats);
        p.SelectedGame = game;
        LabelRecord record;
        FillPanelLabels(record, p, season, stats);
        for (int i = 0; i < 23; ++i) {
            const auto it = record.texts.find(i);
            const QString got = it == record.texts.end() ? QStringLiteral("-") : it->second;
            QVERIFY2(got == labels[i],
                     qPrintable(QStringLiteral("plabel(%1): \"%2\", expected \"%3\"").arg(i).arg(got, labels[i])));
        }
    }
};

QTEST_APPLESS_MAIN(TestPlotSeries)
#include "test_plot_series.moc"
