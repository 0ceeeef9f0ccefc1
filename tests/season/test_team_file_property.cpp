// Random valid seasons survive a save and a reopen: the same bytes and the same values.
#include "season/Cp1252.h"
#include "season/TeamFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <random>

namespace {

// Draws from one fixed sequence, so a failure names a season that can be made again.
class Dice
{
public:
    explicit Dice(std::uint32_t seed)
        : m_engine(seed)
    { }
    int between(int low, int high) { return low + int(m_engine() % std::uint32_t(high - low + 1)); }
    bool oneIn(int n) { return between(1, n) == 1; }

private:
    std::mt19937 m_engine;
};

// Every character a text may hold: printable ASCII but the quote, the tab, Windows-1252 letters
// and the characters of the five bytes that code page leaves undefined.
QString Alphabet()
{
    QString chars;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (c != u'"')
            chars += QChar(c);
    chars += u'\t';
    chars += QStringLiteral("éüÉÜßñÑçøåæÿ€„‚ƒ…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u00A0¡¿«»°±");
    for (char16_t c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        chars += QChar(c);
    return chars;
}

QString RandomText(Dice &dice, const QString &alphabet)
{
    if (dice.oneIn(4))
        return QString();
    QString text;
    if (dice.oneIn(3))
        text += QString(dice.between(1, 6), u' ');
    const int length = dice.between(0, 40);
    for (int i = 0; i < length; ++i)
        text += alphabet[dice.between(0, int(alphabet.size()) - 1)];
    if (dice.oneIn(3))
        text += QString(dice.between(1, 12), u' ');
    return text;
}

std::int16_t RandomScore(Dice &dice)
{
    if (dice.oneIn(3))
        return -1;
    if (dice.oneIn(20))
        return dice.oneIn(2) ? 0 : 999;
    return std::int16_t(dice.between(0, 999));
}

Season RandomSeason(Dice &dice, const QString &alphabet, int numGames)
{
    Season s;
    s.NumGames = std::int16_t(numGames);
    s.TrackTies = std::int16_t(dice.between(0, 1));
    for (int g = 1; g <= numGames; ++g) {
        s.GameDate[g] = dice.oneIn(2) ? QStringLiteral("%1/%2/97")
                                                .arg(dice.between(1, 12), 2, 10, QChar(u'0'))
                                                .arg(dice.between(1, 31), 2, 10, QChar(u'0'))
                                      : RandomText(dice, alphabet);
        s.Opponent[g] = RandomText(dice, alphabet);
        s.HomeAway[g] = std::int16_t(dice.between(0, 2));
        s.TeamScore[g] = RandomScore(dice);
        s.OppScore[g] = RandomScore(dice);
        s.GameNote[g] = RandomText(dice, alphabet);
    }
    // Stale rows above the season are neither written nor read back.
    for (int g = numGames + 1; g <= std::min(numGames + 3, Season::Capacity - 1); ++g) {
        s.Opponent[g] = QStringLiteral("stale");
        s.TeamScore[g] = 5;
    }
    if (dice.oneIn(2))
        s.FindLastPlayedGame();
    else
        s.LastResultGame = std::int16_t(dice.between(0, numGames));
    return s;
}

// The first difference between what was written and what was read, or nothing.
QString Difference(const Season &written, const Season &read)
{
    if (written.NumGames != read.NumGames || written.TrackTies != read.TrackTies
        || written.LastResultGame != read.LastResultGame)
        return QStringLiteral("header %1 %2 %3 read as %4 %5 %6")
                .arg(written.NumGames)
                .arg(written.TrackTies)
                .arg(written.LastResultGame)
                .arg(read.NumGames)
                .arg(read.TrackTies)
                .arg(read.LastResultGame);
    const Season blank;
    for (int g = 0; g < Season::Capacity; ++g) {
        const Season &want = (g >= 1 && g <= written.NumGames) ? written : blank;
        if (want.GameDate[g] != read.GameDate[g] || want.Opponent[g] != read.Opponent[g]
            || want.HomeAway[g] != read.HomeAway[g] || want.TeamScore[g] != read.TeamScore[g]
            || want.OppScore[g] != read.OppScore[g] || want.GameNote[g] != read.GameNote[g])
            return QStringLiteral("row %1: [%2|%3|%4|%5|%6|%7] read as [%8|%9|%10|%11|%12|%13]")
                    .arg(g)
                    .arg(want.GameDate[g], want.Opponent[g])
                    .arg(want.HomeAway[g])
                    .arg(want.TeamScore[g])
                    .arg(want.OppScore[g])
                    .arg(want.GameNote[g], read.GameDate[g], read.Opponent[g])
                    .arg(read.HomeAway[g])
                    .arg(read.TeamScore[g])
                    .arg(read.OppScore[g])
                    .arg(read.GameNote[g]);
    }
    return QString();
}

} // namespace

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
            const QString diff = Difference(season, read);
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
                QCOMPARE(Difference(season, std::get<Season>(fromDisk)), QString());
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
