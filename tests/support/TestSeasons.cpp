#include "support/TestSeasons.h"

#include "season/TeamFile.h"

#include <QFile>

Season MakeSeason(std::initializer_list<GameRow> rows, int trackTies, int numGames)
{
    Season s;
    s.TrackTies = static_cast<std::int16_t>(trackTies);
    s.NumGames = static_cast<std::int16_t>(std::max<int>(numGames, int(rows.size())));
    if (s.NumGames < 1)
        s.NumGames = 1;
    int g = 1;
    for (const GameRow &r : rows) {
        s.TeamScore[g] = static_cast<std::int16_t>(r.us);
        s.OppScore[g] = static_cast<std::int16_t>(r.them);
        s.HomeAway[g] = static_cast<std::int16_t>(r.homeAway);
        s.Opponent[g] = r.opponent;
        s.GameDate[g] = r.date;
        s.GameNote[g] = r.note;
        ++g;
    }
    s.FindLastPlayedGame();
    return s;
}

QString WriteSeasonFile(const QString &path, const Season &season)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(WriteTeamFileBytes(season));
    return path;
}
