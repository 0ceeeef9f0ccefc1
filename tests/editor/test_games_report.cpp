#include "report/Report.h"
#include "support/TestSeasons.h"

#include <QTemporaryDir>
#include <QTest>

// The report command's --games: the game list of a team file as text.
class TestGamesReport : public QObject
{
    Q_OBJECT
private slots:
    void reportCommandPrintsTheGameList()
    {
        QTemporaryDir dir;
        const QString file = WriteSeasonFile(dir.filePath("LIONS.fyt"), MakeSeason({{3, 1}, {0, 2}}));
        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(RunReport({"--games", file}, o, e), 0);
        const QStringList lines = out.split(u'\n');
        QCOMPARE(lines[3],
                 QString(5, u' ') + QStringLiteral("Scorewell Team Results") + QString(11, u' ')
                         + QStringLiteral("Page  1"));
        QCOMPARE(lines[4], QStringLiteral("     File: LIONS"));
        QCOMPARE(lines[9].mid(43, 16), QStringLiteral("   0    2 L  1-1"));
        QVERIFY(err.isEmpty());
    }
};

QTEST_MAIN(TestGamesReport)
#include "test_games_report.moc"
