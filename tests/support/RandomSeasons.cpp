#include "support/RandomSeasons.h"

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

QString SeasonDifference(const Season &written, const Season &read)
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
