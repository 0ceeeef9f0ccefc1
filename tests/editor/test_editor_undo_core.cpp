#include "editor/EditorDrawing.h"
#include "editor/EditorUndo.h"
#include "support/TestSeasons.h"

#include <QTest>

// What an undo step keeps of a change and how it puts either side back, without the screen.
class TestEditorUndoCore : public QObject
{
    Q_OBJECT

    // Every row (the blank row 0 and the rows above NumGames too), the record and the counts.
    static QString difference(const Season &a, const Season &b)
    {
        if (a.NumGames != b.NumGames || a.TrackTies != b.TrackTies || a.LastResultGame != b.LastResultGame)
            return QStringLiteral("counts");
        for (int g = 0; g < Season::Capacity; ++g)
            if (RowState(a, g) != RowState(b, g))
                return QStringLiteral("row %1").arg(g);
        return {};
    }

    // Twelve games with results and a stale game left above the end, as Delete Row leaves one.
    static Season Twelve()
    {
        Season s = MakeSeason({}, 0, 12);
        for (int g = 1; g <= 13; ++g) {
            s.Opponent[g] = QStringLiteral("Team %1").arg(g);
            s.TeamScore[g] = static_cast<std::int16_t>(g % 3);
            s.OppScore[g] = 1;
        }
        RecalcRecords(s);
        return s;
    }

private slots:
    void bothSidesOfARowOperation_data()
    {
        QTest::addColumn<int>("operation"); // 0 insert, 1 delete, 2 recalc
        QTest::addColumn<int>("game");
        QTest::newRow("insert at game 5") << 0 << 5;
        QTest::newRow("insert after the last") << 0 << 12;
        QTest::newRow("delete game 5") << 1 << 5;
        QTest::newRow("delete the last") << 1 << 12;
        QTest::newRow("recalc after a score changed") << 2 << 2;
    }
    void bothSidesOfARowOperation()
    {
        QFETCH(int, operation);
        QFETCH(int, game);
        Season before = Twelve();
        if (operation == 2)
            before.OppScore[game] = 9; // the records after game 3 now lag
        Season after = before;
        if (operation == 0) {
            QVERIFY(InsertGame(after, game));
        } else if (operation == 1) {
            QVERIFY(DeleteGame(after, game));
        }
        RecalcRecords(after);

        const SeasonChange change = DiffSeasons(before, after);
        QVERIFY(!change.isEmpty());
        Season s = after;
        ApplyChange(s, change, ChangeSide::Before);
        QVERIFY2(difference(s, before).isEmpty(), qPrintable(difference(s, before)));
        ApplyChange(s, change, ChangeSide::After);
        QVERIFY2(difference(s, after).isEmpty(), qPrintable(difference(s, after)));
        if (operation == 2) {
            // A recalculation changes the W-L cells only, from the game whose score changed on.
            for (const ChangedCell &cell : ChangedCells(change, 1, 12)) {
                QCOMPARE(cell.field, RecordCell);
                QVERIFY(cell.game >= game);
            }
        }
    }

    void anUnchangedSeasonIsNoChange()
    {
        const Season s = Twelve();
        QVERIFY(DiffSeasons(s, s).isEmpty());
        QVERIFY(RowChange(3, RowState(s, 3), RowState(s, 3), s.NumGames).isEmpty());
    }

    void aScoreChangesItsCellAndTheRecordCell()
    {
        Season s = Twelve();
        const GameRowState before = RowState(s, 4);
        s.TeamScore[4] = 7;
        RecordStep(s, 4);
        const SeasonChange change = RowChange(4, before, RowState(s, 4), s.NumGames);
        const std::vector<ChangedCell> expected {{4, EditorField::Us}, {4, RecordCell}};
        QCOMPARE(ChangedCells(change, 1, 12), expected);
        // Off the page nothing is drawn.
        QVERIFY(ChangedCells(change, 5, 16).empty());
    }

    void joinedChangesKeepTheFirstBeforeAndTheLastAfter()
    {
        Season s = Twelve();
        s.HomeAway[2] = 1;
        const GameRowState away = RowState(s, 2);
        s.HomeAway[2] = 2;
        const GameRowState home = RowState(s, 2);
        s.HomeAway[2] = 1;

        SeasonChange joined = RowChange(2, away, home, s.NumGames);
        JoinChanges(joined, RowChange(2, home, away, s.NumGames));
        // Away, Home, Away again: nothing changed.
        QVERIFY(joined.isEmpty());

        s.HomeAway[2] = 0;
        const GameRowState blank = RowState(s, 2);
        joined = RowChange(2, blank, away, s.NumGames);
        JoinChanges(joined, RowChange(2, away, home, s.NumGames));
        QCOMPARE(joined.rows.size(), std::size_t(1));
        QCOMPARE(joined.rows[0].before.HomeAway, std::int16_t(0));
        QCOMPARE(joined.rows[0].after.HomeAway, std::int16_t(2));
    }
};

QTEST_MAIN(TestEditorUndoCore)
#include "test_editor_undo_core.moc"
