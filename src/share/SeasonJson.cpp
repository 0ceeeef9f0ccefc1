#include "share/SeasonJson.h"

#include "draw/NumberFormat.h"

#include "share/JsonWriter.h"

#include <array>
#include <utility>

namespace {

const char *const SeriesColumnNames[Statistics::SeriesColumns] = {
        "game",
        "overall_fraction",
        "last10_fraction",
        "home_fraction",
        "away_fraction",
        "games_over_500",
        "streak",
        "home_streak",
        "away_streak",
        "team_score",
        "opponent_score",
        "home_games",
        "away_games",
        "tie_fraction",
        "home_tie_fraction",
        "away_tie_fraction",
        "margin",
};

void Score(JsonWriter &w, int score)
{
    if (score >= 0)
        w.value(score);
    else
        w.null();
}

void HomeAway(JsonWriter &w, int code)
{
    if (code == HomeAwayCode::Home)
        w.value(QStringLiteral("home"));
    else if (code == HomeAwayCode::Away)
        w.value(QStringLiteral("away"));
    else
        w.null();
}

void Counts(JsonWriter &w, int won, int lost, int tied)
{
    w.beginObject();
    WonLostTiedMembers(w, won, lost, tied);
    w.endObject();
}

void Record(JsonWriter &w, const RecordFigures &r)
{
    if (!r.shown) {
        w.null();
        return;
    }
    w.beginObject();
    WonLostTiedMembers(w, r.won, r.lost, r.tied);
    w.member("fraction", r.fraction);
    w.endObject();
}

void Streak(JsonWriter &w, const QString &result, int length)
{
    w.beginObject();
    w.member("result", result);
    w.member("length", length);
    w.endObject();
}

void Sides(JsonWriter &w, const StreakFigures &s)
{
    w.beginObject();
    w.member("overall", s.overall);
    w.member("home", s.home);
    w.member("away", s.away);
    w.endObject();
}

void Scoring(JsonWriter &w, const ScoringFigures &s, long long points)
{
    w.beginObject();
    w.member("points", points);
    w.member("average", s.average);
    w.member("high", s.high);
    w.member("low", s.low);
    w.endObject();
}

void StatisticsObject(JsonWriter &w, const SummaryFigures &f, const SeasonShare &share)
{
    w.beginObject(JsonWriter::Lines);
    w.member("results_title", f.ResultsTitle);
    w.member("played", share.playedGames);
    const std::pair<const char *, SummaryRecord> records[] = {
            {"overall", SummaryRecord::Overall},
            {"home", SummaryRecord::Home},
            {"away", SummaryRecord::Away},
            {"predicted", SummaryRecord::Predicted},
            {"last5", SummaryRecord::Last5},
            {"last10", SummaryRecord::Last10},
            {"last20", SummaryRecord::Last20},
    };
    for (const auto &[name, record] : records) {
        w.name(name);
        Record(w, f.record(record));
    }

    // The current runs as the summary words them: "won" is a run without a loss.
    const auto word = [](const QString &shown) {
        return shown.startsWith(u'L') ? QStringLiteral("lost") : QStringLiteral("won");
    };
    const StreakDisplay &c = f.current;
    w.name("streaks");
    w.beginObject(JsonWriter::Lines);
    w.name("current");
    w.beginObject();
    w.name("overall");
    Streak(w, word(c.CurStreakWord), c.CurStreakLength);
    w.name("home");
    Streak(w, word(c.HomeStreakLetter), c.HomeStreakLength);
    w.name("away");
    Streak(w, word(c.AwayStreakLetter), c.AwayStreakLength);
    w.endObject();
    w.name("longest_won");
    Sides(w, f.longestWin);
    w.name("longest_lost");
    Sides(w, f.longestLoss);
    w.endObject();

    w.name("scoring");
    w.beginObject(JsonWriter::Lines);
    w.name("team");
    Scoring(w, f.team, share.teamPoints);
    w.name("opponent");
    Scoring(w, f.opponent, share.oppPoints);
    w.endObject();
    w.endObject();
}

void Opponent(JsonWriter &w, const SharedOpponent &opponent)
{
    const OpponentResults &r = opponent.results;
    const std::array<OpponentRecord, 3> records = OpponentRecords(r);
    // The averages as the opponent screen shows them, to one decimal.
    const auto average = [](double value) { return FormatNumber(value, QStringLiteral("##0.0")).toDouble(); };
    w.beginObject();
    w.member("name", opponent.name);
    w.name("games");
    w.beginArray();
    for (int g : opponent.games)
        w.value(g);
    w.endArray();
    w.member("played", int(r.OppPlayed));
    const char *const sides[] = {"overall", "home", "away"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        w.name(sides[i]);
        Counts(w, records[i].won, records[i].lost, records[i].tied);
    }
    w.name("average");
    w.beginObject();
    w.member("team", average(r.OppTeamAverage));
    w.member("opponent", average(r.OppOppAverage));
    w.endObject();
    w.endObject();
}

} // namespace

QString SeriesColumnName(int column)
{
    if (column < 0 || column >= Statistics::SeriesColumns)
        return {};
    return QString::fromLatin1(SeriesColumnNames[column]);
}

QByteArray SeasonJson(const SeasonShare &share)
{
    // Written member by member in the order help/team.html gives them: one line for the
    // season, a line a game, a series row or an opponent.
    JsonWriter w(4096 + qsizetype(share.games.size()) * 260 + qsizetype(share.series.size()) * 520);
    w.beginObject(JsonWriter::Lines);
    w.name("season");
    w.beginObject();
    w.member("title", share.title);
    w.member("number_of_games", share.numGames);
    w.member("ties_tracked", share.tiesTracked);
    w.member("last_played_game", share.lastResultGame);
    w.member("played_games", share.playedGames);
    w.endObject();

    w.name("games");
    w.beginArray(JsonWriter::Lines);
    for (const SharedGame &g : share.games) {
        w.beginObject();
        w.member("number", g.number);
        w.member("date", g.date);
        w.member("opponent", g.opponent);
        w.name("home_away");
        HomeAway(w, g.homeAway);
        w.name("team_score");
        Score(w, g.teamScore);
        w.name("opponent_score");
        Score(w, g.oppScore);
        w.name("result");
        if (g.result.isNull())
            w.null();
        else
            w.value(QString(g.result));
        w.name("record");
        Counts(w, g.won, g.lost, g.tied);
        w.member("note", g.note);
        w.endObject();
    }
    w.endArray();

    w.name("statistics");
    if (share.summary) {
        StatisticsObject(w, *share.summary, share);
    } else {
        w.null();
        w.member("no_results", share.noSummary);
    }

    w.name("series");
    w.beginArray(JsonWriter::Lines);
    for (const auto &row : share.series) {
        w.beginObject();
        for (std::size_t c = 0; c < row.size(); ++c) {
            w.member(SeriesColumnNames[c], row[c]);
        }
        w.endObject();
    }
    w.endArray();

    w.name("opponents");
    w.beginArray(JsonWriter::Lines);
    for (const SharedOpponent &o : share.opponents)
        Opponent(w, o);
    w.endArray();
    w.endObject();
    return w.take();
}
