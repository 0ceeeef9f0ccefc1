#include "season/Season.h"
#include "support/TestSeasons.h"

#include <QTest>

class TestSeasonModel : public QObject
{
    Q_OBJECT
private slots:
    // The season the program starts with: one game, nothing played, so there is nothing to
    // summarise or plot. Every row, the row-0 sentinel and the spare rows above the season
    // too, is the blank row a cleared game leaves: the games a longer season takes on start
    // blank.
    void aFreshSeasonIsOneUnplayedGameOnBlankRows()
    {
        Season s;
        QCOMPARE(s.NumGames, std::int16_t(1));
        s.FindLastPlayedGame();
        QCOMPARE(s.LastResultGame, std::int16_t(0));

        Season cleared = MakeSeason({{3, 1, HomeAwayCode::Home, QStringLiteral("Lions")}});
        cleared.GameDate[1] = QStringLiteral("09/05/97");
        cleared.GameNote[1] = QStringLiteral("rain");
        cleared.clearRow(1);
        for (int g : {0, 1, 2, Season::MaxGames, Season::Capacity - 1}) {
            QVERIFY(!s.isPlayed(g));
            QVERIFY(!s.isHome(g));
            QCOMPARE(s.GameDate[g], cleared.GameDate[1]);
            QCOMPARE(s.Opponent[g], cleared.Opponent[1]);
            QCOMPARE(s.HomeAway[g], cleared.HomeAway[1]);
            QCOMPARE(s.TeamScore[g], cleared.TeamScore[1]);
            QCOMPARE(s.OppScore[g], cleared.OppScore[1]);
            QCOMPARE(s.GameNote[g], cleared.GameNote[1]);
            QCOMPARE(HomeAwayText(s.HomeAway[g]), QStringLiteral("    "));
            // The running record starts from nothing.
            QCOMPARE(s.CumWins[g] + s.CumLosses[g] + s.CumTies[g], 0);
        }
    }

    void homeAwayCodesAsShown_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("blank") << int(HomeAwayCode::Blank) << "    ";
        QTest::newRow("away") << int(HomeAwayCode::Away) << "Away";
        QTest::newRow("home") << int(HomeAwayCode::Home) << "Home";
        // Codes no file can hold show as blank, never as another code's text.
        QTest::newRow("above") << 3 << "    ";
        QTest::newRow("negative") << -1 << "    ";
    }
    void homeAwayCodesAsShown()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(HomeAwayText(code), text);
    }

    void findLastPlayedGame_data()
    {
        QTest::addColumn<int>("numGames");
        QTest::addColumn<QList<int>>("played"); // games with both scores
        QTest::addColumn<QList<int>>("oneScore"); // games with our score only
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing played") << 10 << QList<int> {} << QList<int> {} << 0;
        QTest::newRow("only game 5 of 10") << 10 << QList<int> {5} << QList<int> {} << 5;
        QTest::newRow("one score does not count") << 10 << QList<int> {3} << QList<int> {7} << 3;
        QTest::newRow("gap before a played game") << 12 << QList<int> {1, 2, 11} << QList<int> {} << 11;
        QTest::newRow("last game") << 4 << QList<int> {1, 2, 3, 4} << QList<int> {} << 4;
        QTest::newRow("rows above NumGames ignored") << 8 << QList<int> {2, 10} << QList<int> {} << 2;
    }
    void findLastPlayedGame()
    {
        QFETCH(int, numGames);
        QFETCH(QList<int>, played);
        QFETCH(QList<int>, oneScore);
        QFETCH(int, expected);
        Season s;
        s.NumGames = static_cast<std::int16_t>(numGames);
        for (int g : played) {
            s.TeamScore[g] = 3;
            s.OppScore[g] = 0;
        }
        for (int g : oneScore)
            s.TeamScore[g] = 4;
        s.FindLastPlayedGame();
        QCOMPARE(int(s.LastResultGame), expected);
    }

    void makeNewKeepsTiesAndLaterRows()
    {
        Season s = MakeSeason({{3, 1, 2, QStringLiteral("Lions")}, {2, 2, 1, QStringLiteral("Bears")}}, 1);
        s.makeNew();
        QCOMPARE(s.NumGames, std::int16_t(1));
        QCOMPARE(s.TrackTies, std::int16_t(1));
        QCOMPARE(s.LastResultGame, std::int16_t(0));
        QCOMPARE(s.Opponent[1], QString());
        QCOMPARE(s.TeamScore[1], Season::NoScore);
        QCOMPARE(s.Opponent[2], QStringLiteral("Bears"));
    }
};

QTEST_APPLESS_MAIN(TestSeasonModel)
#include "test_season_model.moc"
