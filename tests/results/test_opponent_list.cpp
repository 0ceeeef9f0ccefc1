#include "results/OpponentFigures.h"
#include "results/OpponentList.h"
#include "support/TestSeasons.h"

#include <set>
#include <QRandomGenerator>
#include <QTest>

// The list of the Opponents command: which names it holds, in which order, and that a
// position in it always leads to that opponent's games.
class TestOpponentList : public QObject
{
    Q_OBJECT

    static Season NamesOnly(const QStringList &names)
    {
        Season s;
        s.NumGames = std::int16_t(names.size());
        for (int i = 0; i < names.size(); ++i)
            s.Opponent[i + 1] = names[i];
        return s;
    }

    static QString Padded(const QString &name) { return name.leftJustified(18, u' '); }

private slots:
    void listsDistinctNamesByCharacterCode_data()
    {
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("capitals before small letters") << QStringList {"tigers", "Tigers", "bears", "Bears"}
                                                       << QStringList {"Bears", "Tigers", "bears", "tigers"};
        QTest::newRow("already sorted") << QStringList {"Bears", "Tigers", "bears", "tigers"}
                                        << QStringList {"Bears", "Tigers", "bears", "tigers"};
        QTest::newRow("duplicates once each") << QStringList {"Lions", "Bears", "Lions", "Bears", "Lions", "Ants"}
                                              << QStringList {"Ants", "Bears", "Lions"};
        QTest::newRow("one opponent all season") << QStringList {"Rams", "Rams", "Rams"} << QStringList {"Rams"};
        QTest::newRow("blank rows left out") << QStringList {"",
                                                             Padded(""),
                                                             Padded("Hawks"),
                                                             "",
                                                             Padded("Bears"),
                                                             QString(18, u' '),
                                                             Padded("Hawks")}
                                             << QStringList {Padded("Bears"), Padded("Hawks")};
        // Names are compared as stored: trailing spaces make another opponent.
        QTest::newRow("trailing spaces count")
                << QStringList {Padded("Lions"), "Lions", Padded("Lions")} << QStringList {"Lions", Padded("Lions")};
        // A shorter run of spaces is a name of its own, only an untouched field is blank.
        QTest::newRow("not the empty field") << QStringList {"   ", "Owls"} << QStringList {"   ", "Owls"};
        QTest::newRow("18 characters") << QStringList {"Northfield Raiders", "Ajax"}
                                       << QStringList {"Ajax", "Northfield Raiders"};
        // The file's code page decides: S with caron is 0x8A there, E acute 0xC9.
        QTest::newRow("stored character codes")
                << QStringList {QString::fromUtf8("\u00c9cija"), QString::fromUtf8("\u0160ibenik")}
                << QStringList {QString::fromUtf8("\u0160ibenik"), QString::fromUtf8("\u00c9cija")};
    }

    void listsDistinctNamesByCharacterCode()
    {
        QFETCH(QStringList, games);
        QFETCH(QStringList, expected);
        OpponentChoice choice;
        choice.ChosenOpponentIndex = 3; // a new command starts at the first entry
        const int count = BuildOpponentChoice(NamesOnly(games), choice);
        QCOMPARE(count, int(expected.size()));
        QCOMPARE(choice.OpponentCount, count);
        QCOMPARE(OpponentListNames(choice), expected);
        QCOMPARE(choice.ChosenOpponentIndex, 1);
    }

    void noNamedOpponentGivesAnEmptyList()
    {
        OpponentChoice choice;
        QCOMPARE(BuildOpponentChoice(NamesOnly({"", QString(18, u' '), ""}), choice), 0);
        QCOMPARE(choice.OpponentCount, 0);
        QVERIFY(OpponentListNames(choice).isEmpty());
    }

    void largeSeasonSortsLikeASortedSet()
    {
        // 200 games over a small alphabet: many duplicates, every kind of insertion point.
        QRandomGenerator random(7);
        QStringList names;
        std::set<QString> distinct;
        for (int i = 0; i < Season::MaxGames; ++i) {
            QString name;
            const int length = random.bounded(1, 4);
            for (int k = 0; k < length; ++k)
                name += QChar(u"aAbB "[random.bounded(5)]);
            names << name;
            distinct.insert(name);
        }
        OpponentChoice choice;
        BuildOpponentChoice(NamesOnly(names), choice);
        QCOMPARE(OpponentListNames(choice), QStringList(distinct.begin(), distinct.end()));
    }

    void positionLeadsToThatOpponentsGames()
    {
        // Blank rows between named ones must not shift what a list position means.
        const Season s = MakeSeason({
                {3, 1, 2, "", "09/01", ""},
                {2, 2, 1, "Hawks", "09/08", ""},
                {1, 0, 2, QString(18, u' '), "09/15", ""},
                {4, 5, 1, "Bears", "09/22", ""},
                {-1, -1, 0, "", "09/29", ""},
                {6, 2, 2, "Hawks", "10/06", ""},
        });
        OpponentChoice choice;
        QCOMPARE(BuildOpponentChoice(s, choice), 2);
        QCOMPARE(OpponentAt(choice, 1), QStringLiteral("Bears"));
        QCOMPARE(OpponentAt(choice, 2), QStringLiteral("Hawks"));

        OpponentResults r;
        ComputeOpponentResults(s, OpponentAt(choice, 2), r);
        QCOMPARE(r.OppGameCount, std::int16_t(2));
        QCOMPARE(r.OppGameNo[1], std::int16_t(2));
        QCOMPARE(r.OppGameNo[2], std::int16_t(6));
        ComputeOpponentResults(s, OpponentAt(choice, 1), r);
        QCOMPARE(r.OppGameCount, std::int16_t(1));
        QCOMPARE(r.OppGameNo[1], std::int16_t(4));
    }

    void onlyTheSeasonsGamesCount()
    {
        // Rows past NumGames are stale and must not bring opponents into the list.
        Season s = NamesOnly({"Bears", "Owls"});
        s.Opponent[3] = QStringLiteral("Ghosts");
        OpponentChoice choice;
        BuildOpponentChoice(s, choice);
        QCOMPARE(OpponentListNames(choice), (QStringList {"Bears", "Owls"}));
    }
};

QTEST_GUILESS_MAIN(TestOpponentList)
#include "test_opponent_list.moc"
