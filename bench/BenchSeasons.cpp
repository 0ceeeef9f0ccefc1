#include "BenchSeasons.h"

#include "season/TeamFile.h"

#include <QDate>

Season FullSeason(int played, int trackTies)
{
    Season s;
    s.NumGames = Season::MaxGames;
    s.TrackTies = static_cast<std::int16_t>(trackTies);
    static const char *names[] = {"Lions", "Tigers", "Bears", "Eagles", "Falcons", "Rams", "Colts", "Saints"};
    for (int g = 1; g <= s.NumGames; ++g) {
        s.GameDate[g]
                = QStringLiteral("%1/%2/97").arg(1 + g % 12, 2, 10, QChar(u'0')).arg(1 + g % 28, 2, 10, QChar(u'0'));
        s.Opponent[g] = QString::fromLatin1(names[g % 8]).leftJustified(18, u' ');
        s.HomeAway[g] = static_cast<std::int16_t>(1 + g % 2);
        if (g <= played) {
            s.TeamScore[g] = static_cast<std::int16_t>((g * 37) % 45);
            s.OppScore[g] = static_cast<std::int16_t>((g * 53) % 41);
        }
        s.GameNote[g] = g % 3 == 0 ? QStringLiteral("A note long enough to be shortened on screen") : QString();
    }
    s.FindLastPlayedGame();
    return s;
}

Season LongestTextsSeason()
{
    Season s = FullSeason();
    auto longest = [](const QString &start, QChar fill) { return start.leftJustified(MaxTeamFileText, fill); };
    for (int g = 1; g <= s.NumGames; ++g) {
        s.GameDate[g] = longest(QStringLiteral("%1/").arg(g), u'W');
        s.Opponent[g] = longest(QStringLiteral("Opponent %1 ").arg(g, 3, 10, QChar(u'0')), u'M');
        s.GameNote[g] = longest(QStringLiteral("Note %1 ").arg(g), u'W');
    }
    return s;
}

Season HistorySeason(int index)
{
    Season s = FullSeason(Season::MaxGames, index % 2);
    const QString year = QStringLiteral("/%1").arg((80 + index) % 100, 2, 10, QChar(u'0'));
    for (int g = 1; g <= s.NumGames; ++g)
        s.GameDate[g].replace(QStringLiteral("/97"), year);
    return s;
}

QByteArray ScheduleRows(int rows)
{
    static const char *const Teams[] = {"Tigers", "Bears", "Eagles", "Falcons", "Rams", "Colts", "Saints", "Wolves"};
    QByteArray csv("Date,Opponent,Location,Score,Notes\r\n");
    const QDate first(2026, 3, 1);
    for (int g = 0; g < rows; ++g) {
        csv += first.addDays(g % 3000).toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ',';
        csv += (g % 2 ? "@ " : "") + QByteArray(Teams[g % 8]) + ',';
        csv += g % 2 ? "Away," : "Home,";
        csv += QByteArray::number((g * 37) % 45) + '-' + QByteArray::number((g * 53) % 41) + ',';
        csv += g % 3 == 0 ? "\"Field 3, lights on\"\r\n" : "\r\n";
    }
    return csv;
}
