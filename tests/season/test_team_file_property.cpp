// Random valid seasons survive a save and a reopen: the same bytes and the same values.
#include "season/Cp1252.h"
#include "season/TeamFile.h"
#include "support/RandomSeasons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTeamFileProperty : public QObject
{
    Q_OBJECT
private slots:
    void randomSeasonsRoundTrip()
    {
        const QString alphabet = Alphabet();
        for (QChar c : alphabet)
            QVERIFY2(IsCp1252Storable(c), qPrintable(QString(c)));
        Dice dice(19960914);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int withTies = 0;
        int unplayed = 0;
        for (int i = 0; i < 300; ++i) {
            // The shortest and the longest season come first; the rest are any length.
            const int numGames = i == 0 ? 1 : i == 1 ? Season::MaxGames : dice.between(1, Season::MaxGames);
            const Season season = RandomSeason(dice, alphabet, numGames);
            withTies += season.TrackTies;
            for (int g = 1; g <= numGames; ++g)
                unplayed += season.isPlayed(g) ? 0 : 1;

            const QByteArray bytes = WriteTeamFileBytes(season);
            QVERIFY2(bytes.endsWith("\r\n"), qPrintable(QString::number(i)));
            QCOMPARE(bytes.count("\r\n"), qsizetype(2 + numGames));

            auto result = ReadTeamFileBytes(bytes);
            if (auto *e = std::get_if<TeamFileError>(&result))
                QFAIL(qPrintable(QStringLiteral("season %1 refused: %2").arg(i).arg(e->description)));
            const Season &read = std::get<Season>(result);
            const QString diff = SeasonDifference(season, read);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("season %1: %2").arg(i).arg(diff)));
            QVERIFY2(WriteTeamFileBytes(read) == bytes,
                     qPrintable(QStringLiteral("season %1 rewritten differs").arg(i)));

            // Now and then the whole road through the disk.
            if (i % 25 == 0) {
                const QString path = dir.filePath(QStringLiteral("S%1.fyt").arg(i));
                QCOMPARE(SaveTeamFileAtomic(path, season), std::nullopt);
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), bytes);
                auto fromDisk = ReadTeamFileFrom(path);
                QVERIFY(std::holds_alternative<Season>(fromDisk));
                QCOMPARE(SeasonDifference(season, std::get<Season>(fromDisk)), QString());
            }
        }
        // The draw really covered both tie settings and unentered scores.
        QVERIFY(withTies > 100 && withTies < 200);
        QVERIFY(unplayed > 1000);
    }

    // Every byte a text may hold comes back as itself: the same line read, written and read.
    void everyStorableByteRoundTrips()
    {
        QByteArray text;
        for (int b = 0x20; b < 0x100; ++b)
            if (b != '"')
                text += char(b);
        text += '\t';
        const QByteArray file
                = " 1" + QByteArray(12, ' ') + " 0 \r\n 0 \r\n\"" + text + "\",\"\",0,-1,-1,\"" + text + "\"\r\n";
        auto result = ReadTeamFileBytes(file);
        QVERIFY(std::holds_alternative<Season>(result));
        const Season &s = std::get<Season>(result);
        QCOMPARE(s.GameDate[1], DecodeCp1252(text));
        QCOMPARE(WriteTeamFileBytes(s), file);
    }
};

QTEST_APPLESS_MAIN(TestTeamFileProperty)
#include "test_team_file_property.moc"
