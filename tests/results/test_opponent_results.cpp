#include "draw/CellPrimitives.h"
#include "results/OpponentDrawing.h"
#include "support/RecordingCanvas.h"
#include "support/TestSeasons.h"

#include <QTest>

// The record against one opponent and the results screen drawn from it.
class TestOpponentResults : public QObject
{
    Q_OBJECT

    static constexpr double Base = 12.0;

    // Four games against the Tigers among others: a home win, a 3-3 away game, a home loss
    // and an away game without a result; the last but one has only one score.
    static Season TigersSeason(int trackTies)
    {
        return MakeSeason({{5, 3, 2, "Tigers", "09/01/98", "Opener"},
                           {1, 0, 1, "Bears", "09/08/98", ""},
                           {3, 3, 1, "Tigers", "09/15/98", ""},
                           {2, 4, 2, "Tigers", "09/22/98", ""},
                           {7, -1, 0, "Tigers", "09/29/98", "Suspended"},
                           {-1, -1, 0, "Tigers", "10/06/98", ""}},
                          trackTies);
    }

    // The text whose right edge lies at a column, on a row.
    static QString RightAt(const RecordingCanvas &c, double row, double column)
    {
        for (const auto &t : c.texts)
            if (t.y == CellY(row) && t.right() == CellX(column))
                return t.text;
        return QStringLiteral("<nothing>");
    }
    static QString LeftAt(const RecordingCanvas &c, double row, double column)
    {
        for (const auto &t : c.texts)
            if (t.y == CellY(row) && t.x == CellX(column))
                return t.text;
        return QStringLiteral("<nothing>");
    }

private slots:
    void countsTheRecord_data()
    {
        QTest::addColumn<int>("trackTies");
        QTest::addColumn<int>("homeWins");
        QTest::addColumn<int>("awayWins");
        QTest::addColumn<int>("awayTies");
        QTest::newRow("ties not tracked") << 0 << 1 << 1 << 0;
        QTest::newRow("ties tracked") << 1 << 1 << 0 << 1;
    }

    void countsTheRecord()
    {
        QFETCH(int, trackTies);
        QFETCH(int, homeWins);
        QFETCH(int, awayWins);
        QFETCH(int, awayTies);
        OpponentResults r;
        ComputeOpponentResults(TigersSeason(trackTies), QStringLiteral("Tigers"), r);
        QCOMPARE(r.OppGameCount, std::int16_t(5));
        const std::int16_t games[] = {1, 3, 4, 5, 6};
        const std::int16_t results[] = {1, 2, 0, -1, -1};
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(r.OppGameNo[n], games[n - 1]);
            QCOMPARE(r.OppGameResult[n], results[n - 1]);
        }
        QCOMPARE(r.OppPlayed, std::int16_t(3));
        QCOMPARE(r.OppHomeGames, std::int16_t(2));
        QCOMPARE(r.OppAwayGames, std::int16_t(1)); // the half-scored game is not played
        QCOMPARE(r.OppHomeWins, std::int16_t(homeWins));
        QCOMPARE(r.OppAwayWins, std::int16_t(awayWins));
        QCOMPARE(r.OppAwayTies, std::int16_t(awayTies));
        QCOMPARE(r.OppHomeTies, std::int16_t(0));
        QCOMPARE(r.OppTeamAverage, 10.0 / 3.0);
        QCOMPARE(r.OppOppAverage, 10.0 / 3.0);
        QCOMPARE(r.OppListTop, 1);
        QCOMPARE(r.OppListBottom, 5);
    }

    void drawsTheSummary_data()
    {
        QTest::addColumn<int>("trackTies");
        QTest::addColumn<QStringList>("won");
        QTest::addColumn<QStringList>("lost");
        QTest::addColumn<QStringList>("tied");
        QTest::newRow("ties not tracked")
                << 0 << QStringList {"2", "1", "1"} << QStringList {"1", "1", "0"} << QStringList {};
        QTest::newRow("ties tracked") << 1 << QStringList {"1", "1", "0"} << QStringList {"1", "1", "0"}
                                      << QStringList {"1", "0", "1"};
    }

    void drawsTheSummary()
    {
        QFETCH(int, trackTies);
        QFETCH(QStringList, won);
        QFETCH(QStringList, lost);
        QFETCH(QStringList, tied);
        const Season s = TigersSeason(trackTies);
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Tigers"), r);
        RecordingCanvas c;
        DrawOpponentResults(c, s, r, Base);

        QCOMPARE(r.ResultsTitle, QStringLiteral(" 5 Scheduled Games with Tigers"));
        const auto heads = c.find(r.ResultsTitle);
        QCOMPARE(heads.size(), 1);
        QVERIFY(heads[0].bold);
        QCOMPARE(heads[0].color, PaletteColor(PaletteIndex::Yellow));
        QCOMPARE((heads[0].x + heads[0].right()) / 2, CellX(40.5));
        QCOMPARE(heads[0].y, CellY(2.75));

        // Panel 11 + V rows high from row 2, columns 15 to 65.
        const auto panel = std::find_if(c.rects.begin(), c.rects.end(), [](const auto &rect) {
            return rect.filled && rect.color == PaletteColor(PaletteIndex::Blue);
        });
        QVERIFY(panel != c.rects.end());
        QCOMPARE(panel->x1, 112.0);
        QCOMPARE(panel->y1, 14.0);
        QCOMPARE(panel->x2, 520.0);
        QCOMPARE(panel->y2, (2 + 16 - 1) * 14.0);

        const double b = 5 + 5; // the row under a five-row game window
        QCOMPARE(c.onRow(4), (QStringList {"Game", "Date", "Note"}));
        QCOMPARE(LeftAt(c, 4, 51), QStringLiteral("Note"));
        QCOMPARE(c.onRow(b + 1), (QStringList {"Overall:", "Home:", "Away:", "Average Score:"}));
        for (int k = 0; k < 3; ++k) {
            const double column = 25.5 + 10 * k;
            QCOMPARE(RightAt(c, b + 2, column), won[k]);
            QCOMPARE(RightAt(c, b + 3, column), lost[k]);
            QCOMPARE(RightAt(c, b + 4, column), tied.isEmpty() ? QStringLiteral("<nothing>") : tied[k]);
            QCOMPARE(LeftAt(c, b + 4, 18 + 10 * k),
                     tied.isEmpty() ? QStringLiteral("<nothing>") : QStringLiteral("Tied"));
        }
        QCOMPARE(RightAt(c, b + 2, 62.5), QStringLiteral("3.3"));
        QCOMPARE(RightAt(c, b + 3, 62.5), QStringLiteral("3.3"));
        QCOMPARE(LeftAt(c, b + 2, 48), QStringLiteral("Team"));
        QCOMPARE(LeftAt(c, b + 3, 48), QStringLiteral("Opponent"));
        for (const auto &t : c.find(QStringLiteral("Won")))
            QCOMPARE(t.color, PaletteColor(PaletteIndex::LightCyan));
        QCOMPARE(c.find(QStringLiteral("Overall:"))[0].color, PaletteColor(PaletteIndex::Yellow));
        QCOMPARE(c.fontSize(), Base);
        QVERIFY(!c.fontBold());
    }

    void drawsEachGameRow()
    {
        const Season s = TigersSeason(0);
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Tigers"), r);
        RecordingCanvas c;
        DrawOpponentGameRows(c, s, r, Base);

        QCOMPARE(c.rects.size(), 2);
        QCOMPARE(c.rects[0].filled, true);
        QCOMPARE(c.rects[0].color, PaletteColor(PaletteIndex::Blue));
        // Half a unit below the layout's 55: clear of the headings' line above it.
        QCOMPARE(c.rects[0].y1, 55.5);
        QCOMPARE(c.rects[0].y2, (4 + 5) * 14.0 - 1);
        QCOMPARE(c.rects[1].color, PaletteColor(PaletteIndex::LightMagenta));
        for (const auto &t : c.texts)
            QCOMPARE(t.size, 0.9 * Base);
        QCOMPARE(c.fontSize(), Base);

        // Entry 2 is the 3-3 game: it shows "T" although the totals count it as a win.
        QCOMPARE(RightAt(c, 6, 19), QStringLiteral("2 "));
        QCOMPARE(RightAt(c, 6, 22), QStringLiteral("3"));
        QCOMPARE(LeftAt(c, 6, 23), QStringLiteral("09/15/98"));
        QCOMPARE(LeftAt(c, 6, 30.5), QStringLiteral("Away"));
        QCOMPARE(RightAt(c, 6, 41), QStringLiteral("3"));
        QCOMPARE(LeftAt(c, 6, 42), QStringLiteral("3"));
        const auto letters = c.find(QStringLiteral("T"));
        QCOMPARE(letters.size(), 1);
        QCOMPARE(letters[0].color, PaletteColor(PaletteIndex::LightCyan));
        // Half a column left of the layout's 37, clear of a three-digit score.
        QCOMPARE((letters[0].x + letters[0].right()) / 2, CellX(36.5));
        QCOMPARE(letters[0].y, CellY(6));
        QCOMPARE(c.onRow(5), (QStringList {"1 ", "1", "09/01/98", "Home", "W", "5", "-", "3", "Opener"}));
        QCOMPARE(c.onRow(7), (QStringList {"3 ", "4", "09/22/98", "Home", "L", "2", "-", "4", ""}));
        // No result: neither a letter nor a score, whatever was half entered.
        QCOMPARE(c.onRow(8), (QStringList {"4 ", "5", "09/29/98", "    ", "Suspended"}));
        QCOMPARE(c.onRow(9), (QStringList {"5 ", "6", "10/06/98", "    ", ""}));

        // Scrolling to the rows shown: nothing to draw.
        c.clear();
        QVERIFY(!ScrollOpponentGameRows(c, s, r, 1, Base));
        QVERIFY(c.texts.isEmpty());
        QVERIFY(c.rects.isEmpty());
    }

    void cutsLongNotesOnTheScreen()
    {
        // 6 units a character: a note may be 20 characters wide in 15 cells.
        const QString note = QStringLiteral("Rained out in the third, replay later");
        const Season s = MakeSeason({{1, 0, 2, "Owls", "", note}});
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Owls"), r);
        RecordingCanvas c;
        DrawOpponentGameRows(c, s, r, Base);
        QCOMPARE(LeftAt(c, 5, 46), note.left(20));
    }

    void keepsFortyEntries()
    {
        // 45 games against the Bears, the 44th unplayed: the list ends with the last game.
        Season s;
        s.NumGames = 47;
        for (int g = 1; g <= 47; ++g) {
            s.Opponent[g] = g == 2 || g == 30 ? QStringLiteral("Owls") : QStringLiteral("Bears");
            s.TeamScore[g] = std::int16_t(g % 5);
            s.OppScore[g] = 2;
            s.HomeAway[g] = std::int16_t(g % 2 + 1);
        }
        s.TeamScore[46] = Season::NoScore;
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Bears"), r);
        QCOMPARE(r.OppGameCount, std::int16_t(40));
        QCOMPARE(r.OppGameNo[39], std::int16_t(41));
        QCOMPARE(r.OppGameNo[40], std::int16_t(47));
        QCOMPARE(r.OppGameResult[40], std::int16_t(47 % 5 > 2 ? 1 : 47 % 5 == 2 ? 2 : 0));
        // The totals count every played game, not only the listed ones.
        QCOMPARE(r.OppPlayed, std::int16_t(44));
        int points = 0;
        for (int g = 1; g <= 47; ++g)
            if (g != 2 && g != 30 && g != 46)
                points += g % 5;
        QCOMPARE(r.OppTeamPoints, points);
        QCOMPARE(r.OppHomeGames + r.OppAwayGames, 44);
        QCOMPARE(OpponentResultsTitle(r, QStringLiteral("Bears")), QStringLiteral(" 40 Scheduled Games with Bears"));
    }

    void noPlayedGameShowsZeroAverages()
    {
        const Season s = MakeSeason({{-1, -1, 2, "Owls", "", ""}, {3, -1, 1, "Owls", "", ""}});
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Owls"), r);
        QCOMPARE(r.OppPlayed, std::int16_t(0));
        QCOMPARE(r.OppTeamAverage, 0.0);
        QCOMPARE(r.OppOppAverage, 0.0);
        RecordingCanvas c;
        DrawOpponentResults(c, s, r, Base);
        const double b = 2 + 5;
        QCOMPARE(RightAt(c, b + 2, 62.5), QStringLiteral("0.0"));
        QCOMPARE(RightAt(c, b + 3, 62.5), QStringLiteral("0.0"));
        for (double column : {25.5, 35.5, 45.5}) {
            QCOMPARE(RightAt(c, b + 2, column), QStringLiteral("0"));
            QCOMPARE(RightAt(c, b + 3, column), QStringLiteral("0"));
        }
        QVERIFY(c.find(QStringLiteral("-")).isEmpty());
    }

    void titleKeepsTheWholeName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("title");
        QTest::newRow("18 characters") << "Northfield Raiders" << 1 << " 1 Scheduled Game with Northfield Raiders";
        QTest::newRow("padded") << QStringLiteral("Bears").leftJustified(18, u' ') << 2
                                << " 2 Scheduled Games with Bears";
        QTest::newRow("inner spaces stay") << "St Louis  Blues   " << 3 << " 3 Scheduled Games with St Louis  Blues";
    }

    void titleKeepsTheWholeName()
    {
        QFETCH(QString, stored);
        QFETCH(int, games);
        QFETCH(QString, title);
        Season s;
        s.NumGames = std::int16_t(games);
        for (int g = 1; g <= games; ++g)
            s.Opponent[g] = stored;
        OpponentResults r;
        ComputeOpponentResults(s, stored, r);
        QCOMPARE(OpponentResultsTitle(r, stored), title);
    }

    void scrollingAlwaysShowsElevenEntries_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("12 games at 1") << 12 << 1 << 1 << 11;
        QTest::newRow("12 games at 2") << 12 << 2 << 2 << 12;
        QTest::newRow("12 games past the end") << 12 << 12 << 2 << 12;
        QTest::newRow("40 games in the middle") << 40 << 17 << 17 << 27;
        QTest::newRow("40 games at the end") << 40 << 35 << 30 << 40;
        QTest::newRow("fewer than a window") << 5 << 3 << 1 << 5;
    }

    void scrollingAlwaysShowsElevenEntries()
    {
        QFETCH(int, games);
        QFETCH(int, value);
        QFETCH(int, top);
        QFETCH(int, bottom);
        Season s;
        s.NumGames = std::int16_t(games);
        for (int g = 1; g <= games; ++g)
            s.Opponent[g] = QStringLiteral("Owls");
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Owls"), r);
        SetOpponentWindowTop(r, value);
        QCOMPARE(r.OppListTop, top);
        QCOMPARE(r.OppListBottom, bottom);
    }

    void scrolledRowsStartAtTheTopEntry()
    {
        Season s;
        s.NumGames = 14;
        for (int g = 1; g <= 14; ++g)
            s.Opponent[g] = g == 1 ? QStringLiteral("Rams") : QStringLiteral("Owls");
        OpponentResults r;
        ComputeOpponentResults(s, QStringLiteral("Owls"), r);
        RecordingCanvas c;
        DrawOpponentGameRows(c, s, r, Base);
        c.clear();
        SetOpponentWindowTop(r, 2);
        DrawOpponentGameRows(c, s, r, Base);
        for (int n = 2; n <= 12; ++n) {
            QCOMPARE(RightAt(c, n + 3, 19), QStringLiteral("%1 ").arg(n));
            QCOMPARE(RightAt(c, n + 3, 22), QString::number(n + 1));
        }
        QCOMPARE(c.find(QStringLiteral("1 ")).size(), 0);
        QCOMPARE(c.find(QStringLiteral("13 ")).size(), 0);
        QCOMPARE(c.rects[0].y2, 15 * 14.0 - 1);
    }

    void choiceScreen()
    {
        RecordingCanvas c;
        DrawOpponentChoice(c);
        const auto heads = c.find(QStringLiteral("WHICH OPPONENT?"));
        QCOMPARE(heads.size(), 1);
        QVERIFY(heads[0].bold);
        QCOMPARE(heads[0].color, PaletteColor(PaletteIndex::Yellow));
        QCOMPARE((heads[0].x + heads[0].right()) / 2, CellX(41));
        QCOMPARE(heads[0].y, CellY(7));
        QVERIFY(!c.fontBold());
        const auto panel = std::find_if(c.rects.begin(), c.rects.end(), [](const auto &rect) {
            return rect.filled && rect.color == PaletteColor(PaletteIndex::Red);
        });
        QVERIFY(panel != c.rects.end());
        QCOMPARE(panel->x1, 208.0);
        QCOMPARE(panel->y1, 70.0);
        QCOMPARE(panel->x2, 432.0);
        QCOMPARE(panel->y2, 280.0);
    }
};

QTEST_GUILESS_MAIN(TestOpponentResults)
#include "test_opponent_results.moc"
