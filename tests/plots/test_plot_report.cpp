#include "support/ReportRun.h"
#include "support/TestSeasons.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
ReportRun RunWith(const QStringList &arguments)
{
    return RunReportHere(arguments);
}
} // namespace

class TestPlotReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_played;
    QString m_unplayed;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_played = WriteSeasonFile(m_dir.filePath(QStringLiteral("REPORT.fyt")),
                                   MakeSeason({{3, 1, 2}, {2, 4, 1}, {5, 5, 2}, {1, 0, 1}, {0, 2, 1}}, 0, 12));
        m_unplayed = WriteSeasonFile(m_dir.filePath(QStringLiteral("EMPTY.fyt")), MakeSeason({{4, -1, 2}}, 0, 3));
    }

    void printsThePlotText_data()
    {
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("longTitle");
        QTest::newRow("1") << "1"
                           << "Winning Percentage, Overall (x) and Last 10 (o)";
        QTest::newRow("8") << "8"
                           << "Margin of Victory";
    }

    void printsThePlotText()
    {
        QFETCH(QString, plot);
        QFETCH(QString, longTitle);
        const ReportRun r = RunWith({QStringLiteral("--plot"), plot, m_played});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines.size(), 55); // 54 lines, each ended
        QCOMPARE(lines[3], QStringLiteral("    Scorewell Team Results"));
        QCOMPARE(lines[4], QStringLiteral("    File: REPORT"));
        QCOMPARE(lines[5].trimmed(), longTitle);
        QCOMPARE(NearestColumn(lines[5]), int(std::nearbyint(45 - longTitle.size() / 2.0)));
        QVERIFY(lines[6].startsWith(QStringLiteral("    Game")));
        QCOMPARE(lines[8], QStringLiteral("       1"));
        QCOMPARE(lines[53], QStringLiteral("       5"));
    }

    void refusesWithoutAPlayedGame()
    {
        const ReportRun r = RunWith({QStringLiteral("--plot"), QStringLiteral("2"), m_unplayed});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QStringLiteral("No game results found.\n"));
        QVERIFY(r.out.isEmpty());
    }

    void plotNumberMustBeOneToEight_data()
    {
        QTest::addColumn<QString>("plot");
        QTest::newRow("0") << "0";
        QTest::newRow("9") << "9";
        QTest::newRow("-1") << "-1";
        QTest::newRow("word") << "two";
        QTest::newRow("fraction") << "1.5";
    }

    void plotNumberMustBeOneToEight()
    {
        QFETCH(QString, plot);
        const ReportRun r = RunWith({QStringLiteral("--plot"), plot, m_played});
        QCOMPARE(r.status, 64);
        QVERIFY(r.err.contains(QStringLiteral("usage:")));
        QVERIFY(r.out.isEmpty());
    }

private:
    // The 1-based column where a line's text starts.
    static int NearestColumn(const QString &line)
    {
        int i = 0;
        while (i < line.size() && line[i] == u' ')
            ++i;
        return i + 1;
    }
};

QTEST_GUILESS_MAIN(TestPlotReport)
#include "test_plot_report.moc"
