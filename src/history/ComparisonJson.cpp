#include "history/ComparisonJson.h"

#include "share/JsonWriter.h"

// Written member by member by the season's own JSON writer: a line a season and an opponent.
namespace {

void Day(JsonWriter &w, const std::optional<GameDay> &day)
{
    if (!day || !day->date)
        w.null();
    else
        w.value(day->date->toString(Qt::ISODate));
}

void Record(JsonWriter &w, const RecordFigures &r)
{
    w.beginObject();
    WonLostTiedMembers(w, r.won, r.lost, r.tied);
    w.member("fraction", r.fraction);
    w.endObject();
}

void Record(JsonWriter &w, const OpponentRecord &r)
{
    w.beginObject();
    WonLostTiedMembers(w, r.won, r.lost, r.tied);
    w.endObject();
}

void SeasonObject(JsonWriter &w, const SeasonLine &s)
{
    w.beginObject();
    w.member("file", s.file);
    w.member("title", s.title);
    w.name("first_date");
    Day(w, s.firstDate);
    w.name("last_date");
    Day(w, s.lastDate);
    w.member("number_of_games", s.numGames);
    w.member("played", s.played);
    w.name("overall");
    Record(w, s.overall);
    w.name("home");
    Record(w, s.home);
    w.name("away");
    Record(w, s.away);
    w.member("points_for", s.pointsFor);
    w.member("points_against", s.pointsAgainst);
    w.member("longest_won", s.longestWon);
    w.member("longest_lost", s.longestLost);
    w.endObject();
}

void Opponent(JsonWriter &w, const OpponentLine &o)
{
    w.beginObject();
    w.member("name", o.name);
    w.member("seasons", o.seasons);
    w.member("played", o.played);
    w.name("overall");
    Record(w, o.overall);
    w.name("home");
    Record(w, o.home);
    w.name("away");
    Record(w, o.away);
    w.member("points_for", o.pointsFor);
    w.member("points_against", o.pointsAgainst);
    w.name("last_met");
    if (o.lastMet) {
        w.beginObject();
        w.name("date");
        Day(w, o.lastMet->day);
        w.member("team_score", o.lastMet->teamScore);
        w.member("opponent_score", o.lastMet->opponentScore);
        w.endObject();
    } else {
        w.null();
    }
    w.endObject();
}

} // namespace

QByteArray ComparisonJson(const SeasonsComparison &c)
{
    JsonWriter w(1024 + qsizetype(c.seasons.size() + c.opponents.size()) * 400);
    w.beginObject(JsonWriter::Lines);
    w.name("seasons");
    w.beginArray(JsonWriter::Lines);
    for (const SeasonLine &s : c.seasons)
        SeasonObject(w, s);
    w.endArray();
    const AllTimeRecord &a = c.allTime;
    w.name("all_time");
    w.beginObject();
    w.member("played", a.played);
    WonLostTiedMembers(w, a.won, a.lost, a.tied);
    w.member("fraction", a.fraction);
    w.endObject();
    w.name("opponents");
    w.beginArray(JsonWriter::Lines);
    for (const OpponentLine &o : c.opponents)
        Opponent(w, o);
    w.endArray();
    w.endObject();
    return w.take();
}
