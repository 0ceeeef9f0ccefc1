#include "season/Cp1252.h"
#include "season/TeamFile.h"
#include "support/TestSeasons.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray Crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}
Season Read(const QByteArray &bytes)
{
    auto result = ReadTeamFileBytes(bytes);
    if (auto *e = std::get_if<TeamFileError>(&result))
        qWarning("unexpected error: %s", qPrintable(e->description));
    return std::get<Season>(result);
}
} // namespace

class TestTeamFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheExampleGameLine()
    {
        Season s = MakeSeason({{21, 14, 2, QStringLiteral("Lions"), QStringLiteral("09/14/96")}});
        const QByteArray bytes = WriteTeamFileBytes(s);
        QCOMPARE(bytes.split('\n').at(2), QByteArray("\"09/14/96\",\"Lions\",2,21,14,\"\"\r"));
    }

    void writesHeaderLinesInPrintZones()
    {
        Season s = MakeSeason({{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}, 1, 12);
        const QList<QByteArray> lines = WriteTeamFileBytes(s).split('\n');
        QCOMPARE(lines[0], QByteArray(" 12            1 \r"));
        QCOMPARE(lines[0].size(), 18); // 17 characters and the CR
        QCOMPARE(lines[1], QByteArray(" 5 \r"));
    }

    void oneGameSeasonIsThreeLines()
    {
        Season s;
        QCOMPARE(WriteTeamFileBytes(s), QByteArray(" 1             0 \r\n 0 \r\n\"\",\"\",0,-1,-1,\"\"\r\n"));
    }

    void rowsAboveNumGamesAreNotWritten()
    {
        Season s = MakeSeason({{1, 0}, {2, 0}, {3, 0}});
        s.NumGames = 2;
        s.LastResultGame = 2;
        QCOMPARE(WriteTeamFileBytes(s).count("\r\n"), 4);
    }

    void saveThenOpenRestoresEveryValue()
    {
        Season s = MakeSeason(
                {
                        {21, 14, 2, QStringLiteral("Lions             "), QStringLiteral("09/14/96"), QString()},
                        {-1,
                         3,
                         1,
                         QStringLiteral("Bears"),
                         QString(),
                         QStringLiteral("one score, commas, and spaces ")},
                        {-1, -1, 0, QString(), QString(), QString()},
                        {0,
                         0,
                         2,
                         QStringLiteral("Müller € „Köln“"),
                         QStringLiteral("10/01/96"),
                         QStringLiteral("café")},
                },
                1,
                6);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LIONS.fyt"));
        QVERIFY(!SaveTeamFileAtomic(path, s).has_value());
        auto read = ReadTeamFileFrom(path);
        QVERIFY(std::holds_alternative<Season>(read));
        const Season &r = std::get<Season>(read);
        QCOMPARE(r.NumGames, s.NumGames);
        QCOMPARE(r.TrackTies, s.TrackTies);
        QCOMPARE(r.LastResultGame, s.LastResultGame);
        for (int g = 1; g <= s.NumGames; ++g) {
            QCOMPARE(r.GameDate[g], s.GameDate[g]);
            QCOMPARE(r.Opponent[g], s.Opponent[g]);
            QCOMPARE(r.HomeAway[g], s.HomeAway[g]);
            QCOMPARE(r.TeamScore[g], s.TeamScore[g]);
            QCOMPARE(r.OppScore[g], s.OppScore[g]);
            QCOMPARE(r.GameNote[g], s.GameNote[g]);
        }
        // The texts are stored in Windows-1252, one byte a letter.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("\"M\xfcller \x80 \x84K\xf6ln\x93\""));
        QCOMPARE(WriteTeamFileBytes(r), bytes);
    }

    void readerTakesItemsWhereverTheyStand_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as written") << Crlf(
                " 2             1 \n 1 \n\"a\",\"B\",1,3,2,\"n\"\n\"\",\"\",0,-1,-1,\"\"\n");
        QTest::newRow("comma in line 1") << Crlf("2,1\n1\n\"a\",\"B\",1,3,2,\"n\"\n\"\",\"\",0,-1,-1,\"\"\n");
        QTest::newRow("many spaces") << Crlf("   2      1\n  1  \n\"a\",\"B\",1,3,2,\"n\"\n\"\",\"\",0,-1,-1,\"\"\n");
        QTest::newRow("line ends as separators")
                << Crlf("2\n1\n1\n\"a\"\n\"B\"\n1\n3\n2\n\"n\"\n\"\",\"\",0,-1,-1,\"\"\n");
        QTest::newRow("bare line feeds") << QByteArray("2 1\n1\n\"a\",\"B\",1,3,2,\"n\"\n\"\",\"\",0,-1,-1,\"\"");
        QTest::newRow("unquoted texts") << Crlf("2 1\n1\na,B,1,3,2,n\n\"\",\"\",0,-1,-1,\"\"\n");
    }
    void readerTakesItemsWhereverTheyStand()
    {
        QFETCH(QByteArray, bytes);
        const Season s = Read(bytes);
        QCOMPARE(s.NumGames, std::int16_t(2));
        QCOMPARE(s.TrackTies, std::int16_t(1));
        QCOMPARE(s.LastResultGame, std::int16_t(1));
        QCOMPARE(s.GameDate[1], QStringLiteral("a"));
        QCOMPARE(s.Opponent[1], QStringLiteral("B"));
        QCOMPARE(s.HomeAway[1], HomeAwayCode::Away);
        QCOMPARE(s.TeamScore[1], std::int16_t(3));
        QCOMPARE(s.OppScore[1], std::int16_t(2));
        QCOMPARE(s.GameNote[1], QStringLiteral("n"));
        QCOMPARE(s.TeamScore[2], Season::NoScore);
    }

    void quotedTextKeepsCommasAndSpaces()
    {
        const Season s = Read(Crlf(" 1 0\n 0\n\" a, b \",\"Lions             \",0,-1,-1,\"x,y\"\n"));
        QCOMPARE(s.GameDate[1], QStringLiteral(" a, b "));
        QCOMPARE(s.Opponent[1], QStringLiteral("Lions             "));
        QCOMPARE(s.GameNote[1], QStringLiteral("x,y"));
    }

    void longerTextsThanTheEditorAllowsAreKept()
    {
        const QString note(MaxTeamFileText, u'n');
        const Season s = Read(Crlf(" 1 0\n 0\n\"12/31/1999 evening\",\"A very long opponent name indeed\",0,-1,-1,\"")
                              + note.toLatin1() + "\"\r\n");
        QCOMPARE(s.GameDate[1], QStringLiteral("12/31/1999 evening"));
        QCOMPARE(s.Opponent[1], QStringLiteral("A very long opponent name indeed"));
        QCOMPARE(s.GameNote[1], note);
    }

    // A text past the bound is refused with its line and field, quoted or not.
    void textsPastTheBoundAreRefused_data()
    {
        QTest::addColumn<QByteArray>("game");
        QTest::addColumn<QString>("reason");
        const QByteArray longest(MaxTeamFileText + 1, 'x');
        QTest::newRow("quoted date")
                << "\"" + longest + "\",\"Lions\",2,1,0,\"\""
                << "line 4: game 2's date is 256 characters long, more than the 255 a team file may hold";
        QTest::newRow("quoted opponent")
                << "\"d\",\"" + longest + "\",2,1,0,\"\""
                << "line 4: game 2's opponent is 256 characters long, more than the 255 a team file may hold";
        QTest::newRow("bare note")
                << "\"d\",\"Lions\",2,1,0," + longest
                << "line 4: game 2's note is 256 characters long, more than the 255 a team file may hold";
        QTest::newRow("most of the file")
                << "\"d\",\"" + QByteArray(200000, 'L') + "\",2,1,0,\"\""
                << "line 4: game 2's opponent is 200000 characters long, more than the 255 a team file may hold";
    }
    void textsPastTheBoundAreRefused()
    {
        QFETCH(QByteArray, game);
        QFETCH(QString, reason);
        auto result = ReadTeamFileBytes(Crlf(" 2 0\n 0\n\"\",\"\",0,-1,-1,\"\"\n") + game + "\r\n");
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QCOMPARE(std::get<TeamFileError>(result).description, reason);
    }

    // The worst file the reader takes: 200 games, every text at its longest, within the cap.
    void aFullSeasonOfLongestTextsIsRead()
    {
        Season s = MakeSeason({}, 1, Season::MaxGames);
        for (int g = 1; g <= s.NumGames; ++g) {
            s.GameDate[g] = QString(MaxTeamFileText, u'D');
            s.Opponent[g] = QStringLiteral("%1").arg(g).leftJustified(MaxTeamFileText, u'O');
            s.HomeAway[g] = 2;
            s.TeamScore[g] = -1;
            s.OppScore[g] = -1;
            s.GameNote[g] = QString(MaxTeamFileText, u'N');
        }
        QByteArray bytes = WriteTeamFileBytes(s);
        QVERIFY(bytes.size() < MaxTeamFileSize);
        QCOMPARE(Read(bytes).GameNote[200], s.GameNote[200]);
        // Blanks around the items, as a hand-edited file may have, up to the cap.
        bytes.replace(",", "  ,  ");
        QVERIFY(bytes.size() <= MaxTeamFileSize);
        QCOMPARE(Read(bytes).Opponent[200], s.Opponent[200]);
        bytes += QByteArray(MaxTeamFileSize - bytes.size(), ' ');
        QVERIFY(std::holds_alternative<Season>(ReadTeamFileBytes(bytes)));
        bytes += ' ';
        auto tooLarge = ReadTeamFileBytes(bytes);
        QVERIFY(std::holds_alternative<TeamFileError>(tooLarge));
        QCOMPARE(std::get<TeamFileError>(tooLarge).description,
                 QStringLiteral("the file is 262145 bytes long, too large to be a team file"));
    }

    void damagedFilesAreRefusedWithAReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "the file is empty";
        QTest::newRow("season too long") << Crlf(" 250 0\n 0\n") << "line 1: the season length 250 is outside 1 to 200";
        QTest::newRow("season of no games") << Crlf(" 0 0\n 0\n") << "line 1: the season length 0 is outside 1 to 200";
        QTest::newRow("ties 3") << Crlf(" 1 3\n 0\n\"\",\"\",0,-1,-1,\"\"\n")
                                << "line 1: the tie setting 3 is outside 0 to 1";
        QTest::newRow("last game beyond the season")
                << Crlf(" 2 0\n 3\n") << "line 2: the last played game 3 is outside 0 to 2";
        QTest::newRow("home/away 5") << Crlf(" 1 0\n 0\n\"\",\"\",5,-1,-1,\"\"\n")
                                     << "line 3: game 1's home/away code 5 is outside 0 to 2";
        QTest::newRow("score 1000") << Crlf(" 1 0\n 1\n\"\",\"\",0,1000,1,\"\"\n")
                                    << "line 3: game 1's score 1000 is outside -1 to 999";
        QTest::newRow("score -2") << Crlf(" 1 0\n 0\n\"\",\"\",0,1,-2,\"\"\n")
                                  << "line 3: game 1's opponent score -2 is outside -1 to 999";
        QTest::newRow("too large for 16 bits") << Crlf(" 99999 0\n") << "line 1: the number 99999 is too large";
        // The digits as in the file, not the value the reader stopped at.
        QTest::newRow("29 nines") << Crlf(" " + QByteArray(29, '9') + " 0\n")
                                  << "line 1: the number 99999999999999999999... is too large";
        QTest::newRow("20 nines") << Crlf(" " + QByteArray(20, '9') + " 0\n")
                                  << "line 1: the number 99999999999999999999 is too large";
        QTest::newRow("long negative score") << Crlf(" 1 0\n 0\n\"\",\"\",0,-1,-0000000012345678901234567890,\"\"\n")
                                             << "line 3: the number -00000000123456789012... is too large";
        QTest::newRow("not a number") << Crlf(" twelve 0\n") << "line 1: expected a number but found \"twelve 0\"";
        // A quoted text where a number belongs is quoted once, with the quotes the message adds.
        QTest::newRow("quoted text for a number") << Crlf(" 1 0\n 0\n\"d\",\"Lions\",\"Home, away\",1,0,\"\"\n")
                                                  << "line 3: expected a number but found \"Home, away\"";
        QTest::newRow("long text for a number") << Crlf(" 1 0\n 0\n\"d\",\"Lions\",2,a score of twenty-one,0,\"\"\n")
                                                << "line 3: expected a number but found \"a score of twenty-on...\"";
        QTest::newRow("unclosed quote") << Crlf(
                " 5 0\n 0\n\"\",\"\",0,-1,-1,\"\"\n\"\",\"\",0,-1,-1,\"\"\n"
                "\"\",\"\",0,-1,-1,\"\"\n\"\",\"\",0,-1,-1,\"\"\n\"\",\"Lions,0,-1,-1,x\n")
                                        << "line 7: a quoted text has no closing quote";
        QTest::newRow("ends early") << Crlf(
                " 12 0\n 0\n\"\",\"\",0,-1,-1,\"\"\n\"\",\"\",0,-1,-1,\"\"\n\"\",\"\",0,-1,-1,\"\"\n")
                                    << "the file ends after game 3 of 12";
        QTest::newRow("ends inside a game")
                << Crlf(" 2 0\n 0\n\"\",\"\",0,-1,-1,\"\"\n\"d\",\"o\",1\n") << "the file ends after game 1 of 2";
        QTest::newRow("NUL bytes") << QByteArray(" 1 0\r\n 0\r\n\"\0\",\"\",0,-1,-1,\"\"\r\n", 24)
                                   << "line 3: the file holds a control character (byte 0)";
    }
    void damagedFilesAreRefusedWithAReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        auto result = ReadTeamFileBytes(bytes);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        const QString description = std::get<TeamFileError>(result).description;
        QVERIFY2(description.startsWith(reason), qPrintable(description));
        QVERIFY2(!description.contains(QStringLiteral("\"\"")), qPrintable(description));
    }

    void fileErrorsNameThePath()
    {
        QTemporaryDir dir;
        auto missing = ReadTeamFileFrom(dir.filePath(QStringLiteral("GONE.fyt")));
        QVERIFY(std::holds_alternative<TeamFileError>(missing));
        QVERIFY(std::get<TeamFileError>(missing).description.contains(QStringLiteral("GONE.fyt")));
        auto folder = ReadTeamFileFrom(dir.path());
        QVERIFY(std::get<TeamFileError>(folder).description.contains(QStringLiteral("is a folder")));
    }

    void titlesFromPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("title");
        QTest::newRow("lower extension") << "/teams/lions.fyt"
                                         << "/teams/lions.fyt"
                                         << "lions";
        QTest::newRow("capital extension") << "/TEAMS/LIONS.FYT"
                                           << "/TEAMS/LIONS.FYT"
                                           << "LIONS";
        QTest::newRow("no extension") << "/teams/LIONS"
                                      << "/teams/LIONS.fyt"
                                      << "LIONS";
        QTest::newRow("mixed-case extension") << "/teams/LIONS.Fyt"
                                              << "/teams/LIONS.Fyt.fyt"
                                              << "LIONS.Fyt";
        QTest::newRow("no folder") << "LIONS.fyt"
                                   << "LIONS.fyt"
                                   << "LIONS";
    }
    void titlesFromPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, filePath);
        QFETCH(QString, title);
        const OpenTarget t = OpenTargetFor(path);
        QCOMPARE(t.filePath, filePath);
        QCOMPARE(t.fileTitle, title);
        QCOMPARE(FileTitleOfPath(QStringLiteral("/a/b/LIONS.fyt")), QStringLiteral("LIONS"));
    }

    void cp1252RoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 32; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(EncodeCp1252(DecodeCp1252(all)), all);
        QVERIFY(IsCp1252Storable(QChar(0x20AC)));
        QVERIFY(!IsCp1252Storable(QChar(0x0416))); // Cyrillic Zhe
    }
};

QTEST_APPLESS_MAIN(TestTeamFile)
#include "test_team_file.moc"
