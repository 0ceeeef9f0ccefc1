#include "season/Season.h"
#include "season/WindowState.h"
#include "support/TestSeasons.h"

#include <QTest>

class TestSeasonModel : public QObject
{
    Q_OBJECT
private slots:
    void startUpValues()
    {
        Season s;
        QCOMPARE(s.NumGames, std::int16_t(1));
        QCOMPARE(s.TrackTies, std::int16_t(0));
        QCOMPARE(s.LastResultGame, std::int16_t(0));
        for (int g : {0, 1, 201}) {
            QCOMPARE(s.GameDate[g], QString());
            QCOMPARE(s.HomeAway[g], HomeAwayCode::Blank);
            QCOMPARE(s.TeamScore[g], Season::NoScore);
            QCOMPARE(s.OppScore[g], Season::NoScore);
        }
        QCOMPARE(s.CumWins[0], std::int16_t(0));
        FileState f;
        QCOMPARE(f.FileTitle, QStringLiteral("NEW"));
        QCOMPARE(f.FileSaved, std::int16_t(1));
        WindowState w;
        QCOMPARE(w.CurrentCommand, Command::Open);
        QCOMPARE(w.CurrentScreen, ScreenCode::Idle);
        QCOMPARE(w.PaintAllowed, std::int16_t(1));
        QCOMPARE(HomeAwayText(0), QStringLiteral("    "));
        QCOMPARE(HomeAwayText(1), QStringLiteral("Away"));
        QCOMPARE(HomeAwayText(2), QStringLiteral("Home"));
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
