#include "support/ReportRun.h"
#include "support/TestSeasons.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The opponent printout of the report command, run as its own process.
class TestOpponentReport : public QObject
{
    Q_OBJECT

    static ReportRun Report(const QStringList &arguments)
    {
        return RunReportProcess(QStringLiteral(SCOREWELL_REPORT_BIN), arguments);
    }

    QTemporaryDir m_dir;

private slots:
    void printsTheSampleFilesOpponent()
    {
        // The file stores "Comets" padded to 18 characters; the name is given without them.
        const ReportRun run = Report({"--opponent", "Comets", QStringLiteral(SCOREWELL_SAMPLES "/TIGERS.fyt")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        const QString m(10, u' ');
        const QStringList expected = {
                "",
                "",
                "",
                m + "Scorewell Team Results",
                m + "File: TIGERS",
                "",
                m + QString(10, u' ') + " 3 Scheduled Games with Comets",
                "",
                m + "    Game   Date                      Note",
                "            1    1 03/02/97 Home W3-1     ",
                "            2    4 03/12/97 Away T4-4     ",
                "            3   11 04/06/97 Home L2-3     ",
                "",
                m + "  Overall:  Home:     Away:     Average Score:",
                m + "  Won   1   Won   1   Won   0   Team       3.0   ",
                m + "  Lost  1   Lost  1   Lost  0   Opponent   2.7   ",
                m + "  Tied  1   Tied  0   Tied  1   ",
        };
        QCOMPARE(run.out, expected.join(u'\n') + u'\n');
    }

    void choosesTheFirstListedOfNamesDifferingInTrailingSpaces()
    {
        QVERIFY(m_dir.isValid());
        const QString path = WriteSeasonFile(m_dir.filePath("PADS.fyt"),
                                             MakeSeason({{2, 1, 2, QStringLiteral("Bears").leftJustified(18), "", ""},
                                                         {4, 1, 1, "Bears", "", ""},
                                                         {5, 1, 1, "Bears", "", ""}}));
        const ReportRun run = Report({"--opponent", "Bears", path});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.value(4), QStringLiteral("          File: PADS"));
        QCOMPARE(lines.value(6), QString(20, u' ') + QStringLiteral(" 2 Scheduled Games with Bears"));
        QVERIFY(lines.value(9).startsWith(QStringLiteral("            1    2 ")));
        QVERIFY(lines.value(10).startsWith(QStringLiteral("            2    3 ")));
    }

    // A name matches with its stored trailing spaces or without them; given as stored, it picks
    // that one of names that differ in trailing spaces only.
    void matchesWithOrWithoutTrailingSpaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("games");
        QTest::newRow("without") << "Bears" << QList<int> {2, 3};
        QTest::newRow("as stored, padded") << QStringLiteral("Bears").leftJustified(18) << QList<int> {1};
        QTest::newRow("other padding") << "Bears   " << QList<int> {2, 3};
    }
    void matchesWithOrWithoutTrailingSpaces()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, games);
        QVERIFY(m_dir.isValid());
        const QString path = WriteSeasonFile(m_dir.filePath("PADS.fyt"),
                                             MakeSeason({{2, 1, 2, QStringLiteral("Bears").leftJustified(18), "", ""},
                                                         {4, 1, 1, "Bears", "", ""},
                                                         {5, 1, 1, "Bears", "", ""}}));
        const ReportRun run = Report({"--opponent", name, path});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.value(6).trimmed(),
                 games.size() == 1 ? QStringLiteral("1 Scheduled Game with Bears")
                                   : QStringLiteral("%1 Scheduled Games with Bears").arg(games.size()));
        for (qsizetype i = 0; i < games.size(); ++i)
            QVERIFY2(lines.value(9 + i).startsWith(QStringLiteral("%1 %2 ").arg(i + 1, 13).arg(games[i], 4)),
                     qPrintable(lines.value(9 + i)));
    }

    void storedNameOfTheSampleMatches()
    {
        const ReportRun run = Report({"--opponent",
                                      QStringLiteral("Comets").leftJustified(18),
                                      QStringLiteral(SCOREWELL_SAMPLES "/TIGERS.fyt")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QLatin1String(" 3 Scheduled Games with Comets\n")), qPrintable(run.out));
    }

    void unknownNameListsTheOpponents()
    {
        const ReportRun run = Report({"--opponent", "Lynx", QStringLiteral(SCOREWELL_SAMPLES "/TIGERS.fyt")});
        QCOMPARE(run.status, 64);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(QStringLiteral("\"Lynx\"")), qPrintable(run.err));
        const QString listed = QStringLiteral("\n    Blazers\n    Comets\n    Rockets\n    Stars\n    Wanderers\n");
        QVERIFY2(run.err.contains(listed), qPrintable(run.err));
        // Names are matched as stored, case included.
        QCOMPARE(Report({"--opponent", "comets", QStringLiteral(SCOREWELL_SAMPLES "/TIGERS.fyt")}).status, 64);
    }

    void seasonWithoutOpponentsHasNothingToPrint()
    {
        QVERIFY(m_dir.isValid());
        const QString path = WriteSeasonFile(m_dir.filePath("EMPTY.fyt"),
                                             MakeSeason({{2, 1, 2, "", "", ""}, {1, 3, 1, QString(18, u' '), "", ""}}));
        const ReportRun run = Report({"--opponent", "Bears", path});
        QCOMPARE(run.status, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("No opponents found.\n"));
    }
};

QTEST_GUILESS_MAIN(TestOpponentReport)
#include "test_opponent_report.moc"
