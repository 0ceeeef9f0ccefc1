// Team files on bad disks and bad input: every failure comes back as a description, and the
// file already on disk is never damaged.
#include "season/TeamFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TestSeasons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <sys/stat.h>

namespace {

QString Damaged(const QString &name)
{
    return QStringLiteral(SCOREWELL_FIXTURES "/damaged/") + name;
}

// A 200-game season with notes: several kilobytes, more than any limit set below.
Season FullSeason()
{
    Season s = MakeSeason({}, 1, Season::MaxGames);
    for (int g = 1; g <= s.NumGames; ++g) {
        s.GameDate[g] = QStringLiteral("10/%1/97").arg(g % 28 + 1, 2, 10, QChar(u'0'));
        s.Opponent[g] = QStringLiteral("Opponent %1").arg(g);
        s.TeamScore[g] = std::int16_t(g % 30);
        s.OppScore[g] = std::int16_t(g % 17);
        s.GameNote[g] = QStringLiteral("A note long enough to fill the line");
    }
    s.FindLastPlayedGame();
    return s;
}

std::variant<Season, TeamFileError> ReadExpectingError(const QString &path)
{
    auto result = ReadTeamFileFrom(path);
    if (auto *s = std::get_if<Season>(&result))
        qWarning("read %s as a season of %d games", qPrintable(path), s->NumGames);
    return result;
}

} // namespace

class TestTeamFileFaults : public QObject
{
    Q_OBJECT
private slots:
    // The damaged-file fixtures are shared with the team file fuzzer's seeds.
    void damagedFixturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("season of 0 games") << "season-length-0.fyt"
                                           << "line 1: the season length 0 is outside 1 to 200";
        QTest::newRow("season of 250 games") << "season-length-250.fyt"
                                             << "line 1: the season length 250 is outside 1 to 200";
        QTest::newRow("ties 3") << "ties-3.fyt"
                                << "line 1: the tie setting 3 is outside 0 to 1";
        QTest::newRow("last played game above the season") << "last-played-above-season.fyt"
                                                           << "line 2: the last played game 5 is outside 0 to 3";
        QTest::newRow("home/away 5") << "home-away-5.fyt"
                                     << "line 4: game 2's home/away code 5 is outside 0 to 2";
        QTest::newRow("score 1000") << "score-1000.fyt"
                                    << "line 3: game 1's score 1000 is outside -1 to 999";
        QTest::newRow("score -2") << "score-minus-2.fyt"
                                  << "line 5: game 3's opponent score -2 is outside -1 to 999";
        QTest::newRow("too large for 16 bits") << "number-too-large.fyt"
                                               << "line 4: the number 32768 is too large";
        QTest::newRow("unclosed quote") << "unclosed-quote.fyt"
                                        << "line 4: a quoted text has no closing quote";
        QTest::newRow("ends after game 3 of 12") << "ends-after-game-3.fyt"
                                                 << "the file ends after game 3 of 12";
        QTest::newRow("NUL bytes") << "nul-bytes.fyt"
                                   << "line 4: the file holds a control character (byte 0)";
        QTest::newRow("empty") << "empty.fyt"
                               << "the file is empty or ends before the season length";
        QTest::newRow("garbage") << "garbage.fyt"
                                 << "line 1: the file holds a control character";
        // Found by the fuzzer: a save would have written `"7""`, a file that no longer opens.
        QTest::newRow("quote in a text without quotes")
                << "quote-in-bare-text.fyt"
                << "line 2: a text holds a double quote, which a team file cannot keep";
    }
    void damagedFixturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString path = Damaged(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        auto result = ReadExpectingError(path);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        const QString description = std::get<TeamFileError>(result).description;
        QVERIFY2(description.startsWith(path + QStringLiteral(": ")), qPrintable(description));
        QVERIFY2(description.mid(path.size() + 2).startsWith(reason), qPrintable(description));
    }

    // A fixture added for the fuzzer without a row above is still checked to be refused.
    void everyDamagedFixtureIsRefused()
    {
        const QDir dir(QStringLiteral(SCOREWELL_FIXTURES "/damaged"));
        const QStringList names = dir.entryList({QStringLiteral("*.fyt")}, QDir::Files);
        QVERIFY(names.size() >= 14);
        for (const QString &name : names) {
            auto result = ReadExpectingError(dir.filePath(name));
            QVERIFY2(std::holds_alternative<TeamFileError>(result), qPrintable(name));
            QVERIFY(!std::get<TeamFileError>(result).description.isEmpty());
        }
    }

    // Reading a quote back into a text would break the next save: the fixed cases read the
    // same, a quote outside quotes is refused wherever it stands.
    void quoteOutsideQuotesIsRefused_data()
    {
        QTest::addColumn<QByteArray>("game");
        QTest::newRow("in a date") << QByteArray("10/\"1/97,\"Lions\",2,1,0,\"\"");
        QTest::newRow("in an opponent") << QByteArray("\"d\",Li\"ons,2,1,0,\"\"");
        QTest::newRow("ending a note") << QByteArray("\"d\",\"Lions\",2,1,0,note\"");
    }
    void quoteOutsideQuotesIsRefused()
    {
        QFETCH(QByteArray, game);
        auto result = ReadTeamFileBytes(" 1 0\r\n 1\r\n" + game + "\r\n");
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QVERIFY2(std::get<TeamFileError>(result).description.contains(QStringLiteral("double quote")),
                 qPrintable(std::get<TeamFileError>(result).description));
        // Bare texts without quotes still read as before.
        auto bare = ReadTeamFileBytes(QByteArray(" 1 0\r\n 1\r\n10/01/97,Lions  ,2,1,0,it's fine\r\n"));
        QVERIFY(std::holds_alternative<Season>(bare));
        QCOMPARE(std::get<Season>(bare).Opponent[1], QStringLiteral("Lions"));
        QCOMPARE(std::get<Season>(bare).GameNote[1], QStringLiteral("it's fine"));
    }

    void saveIntoAFolderThatIsAFile()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("file.txt"));
        QVERIFY(Write(plain, "not a folder"));
        const auto error = SaveTeamFileAtomic(plain + QStringLiteral("/x.fyt"), FullSeason());
        QVERIFY(error.has_value());
        QVERIFY(!error->isEmpty());
        QCOMPARE(Bytes(plain), QByteArray("not a folder"));
    }

    void saveOverAFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("TEAM.fyt"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(Write(folder + QStringLiteral("/inside.txt"), "kept"));
        const auto error = SaveTeamFileAtomic(folder, FullSeason());
        QVERIFY(error.has_value());
        QVERIFY(!error->isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(Bytes(folder + QStringLiteral("/inside.txt")), QByteArray("kept"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"TEAM.fyt"});
    }

    // A disk that fills up at any point of the write: the save fails, the old file stays as it
    // was, byte for byte, and no temporary file is left beside it.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing can be written") << 0;
        QTest::newRow("full after 100 bytes") << 100;
        QTest::newRow("full after 4 KB") << 4096;
        QTest::newRow("one byte short") << int(WriteTeamFileBytes(FullSeason()).size()) - 1;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LIONS.fyt"));
        const QByteArray old = Bytes(QStringLiteral(SCOREWELL_SAMPLES "/LIONS.fyt"));
        QVERIFY(!old.isEmpty());
        QVERIFY(Write(path, old));
        const Season season = FullSeason();
        QVERIFY(WriteTeamFileBytes(season).size() > limit);

        std::optional<QString> error;
        {
            FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.active());
            error = SaveTeamFileAtomic(path, season);
        }
        QVERIFY(error.has_value());
        QVERIFY2(error->contains(QStringLiteral("too large")), qPrintable(*error)); // the system's own words
        QCOMPARE(Bytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList {"LIONS.fyt"});

        // With room again the same save goes through.
        QCOMPARE(SaveTeamFileAtomic(path, season), std::nullopt);
        QCOMPARE(Bytes(path), WriteTeamFileBytes(season));
    }

    void readOfAFolder()
    {
        QTemporaryDir dir;
        auto result = ReadTeamFileFrom(dir.path());
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QVERIFY(std::get<TeamFileError>(result).description.contains(dir.path()));
    }

    // Named in a dialog or on the command line, these would hang the program or fill its memory.
    void readOfAPipeOrADevice()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("PIPE.fyt"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
            auto result = ReadTeamFileFrom(path);
            QVERIFY2(std::holds_alternative<TeamFileError>(result), qPrintable(path));
            QCOMPARE(std::get<TeamFileError>(result).description,
                     path + QStringLiteral(" is not a regular file, so not a team file"));
        }
    }

    // The file went away between the open dialog and the read.
    void fileDeletedBeforeTheRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("GONE.fyt"));
        QVERIFY(Write(path, WriteTeamFileBytes(FullSeason())));
        QVERIFY(QFile::remove(path));
        auto result = ReadTeamFileFrom(path);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        const QString description = std::get<TeamFileError>(result).description;
        QVERIFY2(description.startsWith(path + QStringLiteral(": ")), qPrintable(description));
        QVERIFY2(description.size() > path.size() + 2, qPrintable(description));
    }

    // Ten megabytes of random bytes, and ten of random text behind a valid header, so the
    // reader works its way into the games before it stops.
    void tenMegabytesOfGarbage_data()
    {
        QTest::addColumn<bool>("printable");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("any bytes") << false << QByteArray();
        QTest::newRow("text after a valid header") << true << QByteArray(" 200 1\r\n 0\r\n");
    }
    void tenMegabytesOfGarbage()
    {
        QFETCH(bool, printable);
        QFETCH(QByteArray, header);
        static const char textBytes[] = "0123456789,,,,\"\"  --\r\n\tabcXYZ\xe9\x80";
        std::mt19937 engine(10);
        QByteArray bytes = header;
        bytes.reserve(10 * 1024 * 1024);
        while (bytes.size() < 10 * 1024 * 1024)
            bytes += printable ? textBytes[engine() % (sizeof textBytes - 1)] : char(engine() & 0xFF);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("GARBAGE.fyt"));
        QVERIFY(Write(path, bytes));
        auto result = ReadTeamFileFrom(path);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QVERIFY(!std::get<TeamFileError>(result).description.isEmpty());
        QCOMPARE(Bytes(path), bytes);
    }

    void tooLargeToBeATeamFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("HUGE.fyt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(17 * 1024 * 1024)); // sparse: no real 17 MB written
        }
        auto result = ReadTeamFileFrom(path);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QVERIFY2(std::get<TeamFileError>(result).description.contains(QStringLiteral("too large")),
                 qPrintable(std::get<TeamFileError>(result).description));
    }

    void nulBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("only NUL bytes") << QByteArray(10000, '\0');
        QTest::newRow("NUL inside a valid file")
                << WriteTeamFileBytes(FullSeason()).replace("Opponent 150", QByteArray("Oppo\0ent 150", 12));
        QTest::newRow("NUL after the last game") << WriteTeamFileBytes(FullSeason()) + QByteArray(1, '\0');
    }
    void nulBytes()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NUL.fyt"));
        QVERIFY(Write(path, bytes));
        auto result = ReadTeamFileFrom(path);
        QVERIFY(std::holds_alternative<TeamFileError>(result));
        QVERIFY2(std::get<TeamFileError>(result).description.contains(QStringLiteral("control character (byte 0)")),
                 qPrintable(std::get<TeamFileError>(result).description));
        QCOMPARE(Bytes(path), bytes);
    }
};

QTEST_APPLESS_MAIN(TestTeamFileFaults)
#include "test_team_file_faults.moc"
