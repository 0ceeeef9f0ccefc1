#include "exchange/CsvColumns.h"

#include "exchange/CsvCells.h"
#include "exchange/DateText.h"
#include "exchange/TeamChoice.h"

namespace {

struct Alias
{
    const char16_t *name; // lower case, without blanks, underscores and hyphens
    CsvColumn column;
};

// Ignored on purpose: a result's winner or margin is never a score, and the half-time goals are
// not the final ones. These are listed as not read like any other.
constexpr Alias Aliases[] = {
        {u"game", Game},
        {u"game#", Game},
        {u"#", Game},
        {u"gameno", Game},
        {u"gamenumber", Game},

        {u"date", Date},
        {u"gamedate", Date},
        {u"gameday", Date},
        {u"matchdate", Date},
        {u"eventdate", Date},
        {u"kickoff", Date},
        {u"datetime", Date},
        {u"dateandtime", Date},
        {u"datum", Date},
        {u"datumunduhrzeit", Date},
        {u"fecha", Date},

        {u"opponent", Opponent},
        {u"opponents", Opponent},
        {u"opponentname", Opponent},
        {u"opp", Opponent},
        {u"opp.", Opponent},
        {u"versus", Opponent},

        {u"team", Team},
        {u"ourteam", Team},
        {u"teamname", Team},

        {u"home", HomeTeam},
        {u"hometeam", HomeTeam},
        {u"hometeamname", HomeTeam},
        {u"home/neutral", HomeTeam},
        {u"team1", HomeTeam},
        {u"mannschaft1", HomeTeam},
        {u"heim", HomeTeam},
        {u"heimmannschaft", HomeTeam},
        {u"local", HomeTeam},
        {u"away", AwayTeam},
        {u"awayteam", AwayTeam},
        {u"awayteamname", AwayTeam},
        {u"visitor", AwayTeam},
        {u"visitors", AwayTeam},
        {u"visitor/neutral", AwayTeam},
        {u"visitingteam", AwayTeam},
        {u"visitorteam", AwayTeam},
        {u"guest", AwayTeam},
        {u"team2", AwayTeam},
        {u"mannschaft2", AwayTeam},
        {u"gast", AwayTeam},
        {u"gastmannschaft", AwayTeam},
        {u"visitante", AwayTeam},
        {u"gastgeber", Host},
        {u"host", Host},
        {u"hostteam", Host},

        {u"home/away", HomeAway},
        {u"h/a", HomeAway},
        {u"h/a/n", HomeAway},
        {u"homeaway", HomeAway},
        {u"homeoraway", HomeAway},
        {u"venuetype", HomeAway},
        {u"locationtype", HomeAway},
        {u"site", HomeAway},
        {u"location", Location},
        {u"venue", Location},
        {u"neutral", Neutral},
        {u"neutralsite", Neutral},
        {u"neutralvenue", Neutral},

        {u"us", Us},
        {u"for", Us},
        {u"pf", Us},
        {u"gf", Us},
        {u"ourscore", Us},
        {u"teamscore", Us},
        {u"pointsfor", Us},
        {u"scorefor", Us},
        {u"goalsfor", Us},
        {u"runsfor", Us},
        {u"them", Them},
        {u"against", Them},
        {u"pa", Them},
        {u"ga", Them},
        {u"theirscore", Them},
        {u"opponentscore", Them},
        {u"oppscore", Them},
        {u"opponentpoints", Them},
        {u"opponentgoals", Them},
        {u"pointsagainst", Them},
        {u"scoreagainst", Them},
        {u"goalsagainst", Them},
        {u"runsagainst", Them},

        {u"fthg", HomeScore},
        {u"homescore", HomeScore},
        {u"hscore", HomeScore},
        {u"hgoal", HomeScore},
        {u"hgoals", HomeScore},
        {u"homegoals", HomeScore},
        {u"homepoints", HomeScore},
        {u"homepts", HomeScore},
        {u"homeruns", HomeScore},
        {u"hometeamscore", HomeScore},
        {u"htotalscore", HomeScore},
        {u"score1", HomeScore},
        {u"ftag", AwayScore},
        {u"awayscore", AwayScore},
        {u"ascore", AwayScore},
        {u"vscore", AwayScore},
        {u"vgoal", AwayScore},
        {u"vgoals", AwayScore},
        {u"awaygoals", AwayScore},
        {u"awaypoints", AwayScore},
        {u"awaypts", AwayScore},
        {u"awayruns", AwayScore},
        {u"awayteamscore", AwayScore},
        {u"visitorscore", AwayScore},
        {u"visitorpoints", AwayScore},
        {u"visitorruns", AwayScore},
        {u"visitingscore", AwayScore},
        {u"atotalscore", AwayScore},
        {u"score2", AwayScore},

        {u"score", Score},
        {u"finalscore", Score},
        {u"ft", Score},
        {u"ergebnis", Score},
        {u"resultado", Score},

        {u"result", Result},
        {u"outcome", Result},
        {u"w/l", Result},
        {u"w/l/t", Result},
        {u"ftr", Result},
        {u"result1", Result},

        {u"record", Record},

        {u"note", Note},
        {u"notes", Note},
        {u"comment", Note},
        {u"comments", Note},
        {u"remarks", Note},

        {u"year", Year},
        {u"season", SeasonYears},
        {u"saison", SeasonYears},
};

QString Key(const QString &header)
{
    QString key = header.trimmed().toLower();
    key.remove(u' ');
    key.remove(u'_');
    key.remove(u'-');
    return key;
}

// A side's score named positionally: "PTS" after each team's column.
bool IsBareScoreName(const QString &key)
{
    for (const char *name : {"pts", "points", "score", "goals", "runs", "g", "r"})
        if (key == QLatin1String(name))
            return true;
    return false;
}

// "lions_score", "LionsPoints": a score named after a team; the team's key, or null.
QString ScoreOfTeam(const QString &key)
{
    for (const char *end : {"score", "points", "pts", "goals", "runs"}) {
        const QLatin1String e(end);
        if (key.size() > e.size() && key.endsWith(e))
            return key.left(key.size() - e.size());
    }
    return QString();
}

bool IsDateLike(QStringView text)
{
    return ReadDayOf(text, DayOrder::MonthFirst) || ReadDayOf(text, DayOrder::DayFirst);
}

bool IsTimeLike(QStringView text)
{
    // "17:00", "7:30 PM": digits, a colon, digits.
    text = text.trimmed();
    const qsizetype colon = text.indexOf(u':');
    return colon > 0 && colon <= 2 && IsNumber(text.left(colon)) && text.size() >= colon + 3
            && IsNumber(text.mid(colon + 1, 2));
}

bool FitsLayout(const CsvRow &r, CsvLayout layout)
{
    const QList<QString> &f = r.fields;
    auto cell = [&](qsizetype i) { return i < f.size() ? f[i].trimmed() : QString(); };
    switch (layout) {
    case CsvLayout::GameList: {
        if (f.size() < 2 || f.size() > 9)
            return false;
        const QString game = cell(0);
        const QString date = cell(1);
        if (!game.isEmpty() && !(IsNumber(game) && game.size() <= 3))
            return false;
        if (!date.isEmpty() && !IsDateLike(date))
            return false;
        const QString where = cell(3);
        for (const char *word : {"", "home", "away", "h", "a"})
            if (where.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    case CsvLayout::GameLog: {
        const QString date = cell(0);
        return f.size() >= 11 && date.size() == 8 && IsNumber(date) && ReadDayOf(date, DayOrder::MonthFirst)
                && !cell(3).isEmpty() && !cell(6).isEmpty() && IsNumber(cell(9)) && IsNumber(cell(10));
    }
    case CsvLayout::TeamApp: {
        if (f.size() < 4 || f.size() > 5 || (f.size() == 5 && !cell(4).isEmpty()))
            return false;
        return IsDateLike(cell(0)) && IsTimeLike(cell(1)) && !cell(3).isEmpty();
    }
    }
    return false;
}

} // namespace

std::optional<CsvColumn> CsvColumnNamed(const QString &header)
{
    const QString key = Key(header);
    for (const Alias &a : Aliases)
        if (key == QStringView(a.name))
            return a.column;
    return std::nullopt;
}

CsvHeader MapCsvHeader(const QList<QString> &fields, const QString &ourTeam)
{
    CsvHeader h;
    h.map.fill(-1);
    QList<bool> read(fields.size(), false);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        h.names += fields[i].trimmed();
        const auto column = CsvColumnNamed(fields[i]);
        if (column && h.map[*column] < 0) {
            h.map[*column] = int(i);
            read[i] = true;
        }
    }
    const bool bothTeams = h.map[HomeTeam] >= 0 && h.map[AwayTeam] >= 0;
    // What only a file that names both teams has, and the other way round: such a column alone
    // says nothing.
    auto drop = [&](CsvColumn c) {
        if (h.map[c] >= 0)
            read[h.map[c]] = false;
        h.map[c] = -1;
    };
    if (!bothTeams) {
        for (CsvColumn c : {HomeTeam, AwayTeam, Host, HomeScore, AwayScore})
            drop(c);
    } else {
        for (CsvColumn c : {Team, Opponent, HomeAway, Us, Them})
            drop(c);
    }
    if ((h.map[HomeScore] < 0) != (h.map[AwayScore] < 0)) {
        drop(HomeScore);
        drop(AwayScore);
    }
    // "Visitor/Neutral, PTS, Home/Neutral, PTS": each team's score right after it.
    if (bothTeams && h.map[HomeScore] < 0 && h.map[AwayScore] < 0) {
        const int home = h.map[HomeTeam] + 1;
        const int away = h.map[AwayTeam] + 1;
        if (home < fields.size() && away < fields.size() && !read[home] && !read[away]) {
            const QString homeKey = Key(fields[home]);
            if (IsBareScoreName(homeKey) && homeKey == Key(fields[away])) {
                h.map[HomeScore] = home;
                h.map[AwayScore] = away;
                read[home] = read[away] = true;
            }
        }
    }
    // A score named after a team: ours when it names our team, or when it is the only one
    // beside the opponent's.
    if (!bothTeams && h.map[Us] < 0) {
        const QString ours = Key(ourTeam);
        QList<qsizetype> named;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (read[i])
                continue;
            const QString team = ScoreOfTeam(Key(fields[i]));
            if (team.isEmpty())
                continue;
            if (!ours.isEmpty() && team == ours) {
                named = {i};
                break;
            }
            named += i;
        }
        if (named.size() == 1
            && (h.map[Them] >= 0 || (!ours.isEmpty() && ScoreOfTeam(Key(fields[named[0]])) == ours))) {
            h.map[Us] = int(named[0]);
            read[named[0]] = true;
        }
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (read[i] || fields[i].trimmed().isEmpty())
            continue;
        const QString name = fields[i].trimmed();
        const auto column = CsvColumnNamed(name);
        const bool again = column && h.map[*column] >= 0 && h.map[*column] < i;
        h.unread += again ? QStringLiteral("%1 (again)").arg(name) : name;
    }
    return h;
}

bool IsCsvHeader(const QList<QString> &fields)
{
    bool named = false;
    for (const QString &f : fields) {
        const QString t = f.trimmed();
        if (IsNumber(t) || IsDateLike(t))
            return false;
        named = named || CsvColumnNamed(t);
    }
    return named;
}

std::optional<CsvLayout> CsvLayoutOf(const QList<CsvRow> &sample)
{
    if (sample.isEmpty())
        return std::nullopt;
    for (CsvLayout layout : {CsvLayout::GameList, CsvLayout::GameLog, CsvLayout::TeamApp}) {
        qsizetype fits = 0;
        for (const CsvRow &r : sample)
            fits += FitsLayout(r, layout);
        // Most rows: a sum row or a remark may be among them.
        if (fits * 5 >= sample.size() * 4)
            return layout;
    }
    return std::nullopt;
}

CsvColumnMap CsvLayoutColumns(CsvLayout layout)
{
    CsvColumnMap map;
    map.fill(-1);
    switch (layout) {
    case CsvLayout::GameList: {
        int i = 0;
        for (CsvColumn c : {Game, Date, Opponent, HomeAway, Us, Them, Result, Record, Note})
            map[c] = i++;
        break;
    }
    case CsvLayout::GameLog:
        map[Date] = 0;
        map[AwayTeam] = 3;
        map[HomeTeam] = 6;
        map[AwayScore] = 9;
        map[HomeScore] = 10;
        break;
    case CsvLayout::TeamApp:
        map[Date] = 0;
        map[Note] = 2;
        map[Opponent] = 3;
        break;
    }
    return map;
}

QString CsvLayoutsText()
{
    return QStringLiteral("a file without a header row must be in the game list's columns (Game, Date, Opponent, "
                          "Home/Away, Us, Them, Result, Record, Note), a game log's (date yyyymmdd, visitor, home, "
                          "their scores) or a team app's (date, time, place, opponent); otherwise its first row must "
                          "name the columns: a Date and an Opponent, or a Home Team and an Away Team");
}
