#include "exchange/IcsReader.h"

#include "exchange/EventTitle.h"
#include "exchange/GameDrafts.h"
#include "exchange/IcsEvents.h"
#include "exchange/ImportText.h"
#include "exchange/ResultText.h"
#include "exchange/ScheduleText.h"
#include "exchange/ScorewellProperties.h"
#include "exchange/TeamChoice.h"

#include <algorithm>
#include <map>
#include <QHash>
#include <QList>
#include <QSet>

namespace {

// A competition the feed writes before every title ("6 Nations ENG 6-11 SCO", "6 Nations SCO v
// IRE"): the words all first names share, when one of them, without those words, is the other
// side of another game.
QString CommonLead(const QList<IcsEvent> &events)
{
    QStringList shared;
    bool first = true;
    int titles = 0;
    for (const IcsEvent &e : events) {
        if (e.own)
            continue;
        if (e.title.form != EventTitle::TwoTeams)
            return QString();
        const QStringList words = e.title.first.split(u' ');
        if (first) {
            shared = words;
            first = false;
        } else {
            qsizetype n = 0;
            while (n < shared.size() && n < words.size() && shared[n] == words[n])
                ++n;
            shared = shared.mid(0, n);
        }
        ++titles;
    }
    if (titles < 2 || shared.isEmpty())
        return QString();
    QString lead = shared.join(u' ');
    QSet<QString> seconds;
    for (const IcsEvent &e : events)
        if (!e.own)
            seconds.insert(TeamKey(e.title.second));
    for (const IcsEvent &e : events) {
        if (e.own || e.title.first.size() <= lead.size())
            continue;
        if (seconds.contains(TeamKey(e.title.first.mid(lead.size()))))
            return lead;
    }
    return QString();
}

std::int16_t Flipped(std::int16_t code)
{
    return code == 2 ? 1 : code == 1 ? 2 : 0;
}

} // namespace

ImportOutcome ReadIcsSchedule(QByteArrayView bytes, const IcsOptions &options, const std::stop_token &stop)
{
    ScheduleBytesInMemory source(bytes);
    auto opened = ScheduleTextReader::open(source, stop);
    if (auto *e = std::get_if<ImportError>(&opened))
        return *e;
    return ReadIcsSchedule(std::get<ScheduleTextReader>(opened), options, stop);
}

ImportOutcome ReadIcsSchedule(ScheduleTextReader &text, const IcsOptions &options, const std::stop_token &stop)
{
    ScheduleImport out;
    auto collected = CollectIcsEvents(text, options, stop, out);
    if (auto *e = std::get_if<ImportError>(&collected))
        return *e;
    IcsEvents &calendar = std::get<IcsEvents>(collected);
    QList<IcsEvent> &events = calendar.events;
    const IcsLocalTime &local = calendar.local;
    SkippedEvents &skip = calendar.skip;

    // What a feed writes before every title is its competition.
    if (const QString lead = CommonLead(events); !lead.isEmpty())
        for (IcsEvent &e : events)
            if (!e.own) {
                e.title.first = e.title.first.mid(lead.size()).trimmed();
                e.title.tags.prepend(lead);
            }
    // Where the calendar names the home team first, it does so in its results too.
    {
        bool homeFirst = false;
        bool awayFirst = false;
        for (const IcsEvent &e : std::as_const(events))
            if (!e.own && e.title.form == EventTitle::TwoTeams && !e.title.unordered) {
                homeFirst = homeFirst || e.title.firstHomeAway == 2;
                awayFirst = awayFirst || e.title.firstHomeAway != 2;
            }
        if (homeFirst && !awayFirst)
            for (IcsEvent &e : events)
                if (!e.own && e.title.unordered)
                    e.title.firstHomeAway = 2;
    }

    TeamTally tally;
    for (const IcsEvent &e : std::as_const(events))
        if (!e.own && e.title.form == EventTitle::TwoTeams)
            tally.see(e.title.first, e.title.second);
    out.teams = tally.counts();
    out.teamName = options.ourTeam.simplified();
    for (const IcsEvent &e : std::as_const(events))
        if (out.teamName.isEmpty() && e.own)
            out.teamName = e.own->team.simplified();
    if (out.teamName.isEmpty() && !tally.isEmpty()) {
        const auto most = ClearlyMostNamed(out.teams);
        if (!most)
            return TeamRefusal(out.teams, QString(), QStringLiteral("events"));
        out.teamName = *most;
    }
    const QString ours = TeamKey(out.teamName);

    // Our own export keeps the season's order, whatever its dates.
    const bool ownOrder = !events.isEmpty()
            && std::all_of(events.cbegin(), events.cend(), [](const IcsEvent &e) { return e.own.has_value(); });
    std::stable_sort(events.begin(), events.end(), [ownOrder](const IcsEvent &a, const IcsEvent &b) {
        return ownOrder ? a.own->number < b.own->number : a.startKey < b.startKey;
    });

    QList<GameDraft> games;
    QList<const IcsEvent *> others;
    QHash<QString, int> categories; // of our games
    ImportNote beyond {0, ImportNote::Skipped, 0, QString()};
    bool wholeOwnSeason = ownOrder;
    QList<qsizetype> places; // each game's event in the file, in the season's order
    std::map<std::pair<int, QString>, qsizetype> zoneNotes; // by line and text: where in the notes
    for (const IcsEvent &e : std::as_const(events)) {
        if (e.own && games.size() < Season::MaxGames) {
            Season one;
            QList<ImportNote> notes;
            TakeScorewellGame(*e.own, local.date(e.start), one, 1, e.line, notes);
            wholeOwnSeason = wholeOwnSeason && e.own->number == games.size() + 1;
            out.notes += notes;
            ++out.ownGames;
            games.append({e.line,
                          0,
                          one.GameDate[1],
                          one.Opponent[1],
                          one.HomeAway[1],
                          one.TeamScore[1],
                          one.OppScore[1],
                          one.GameNote[1],
                          true});
            continue;
        }
        const EventTitle &t = e.title;
        QString opponent;
        std::int16_t homeAway = 0;
        bool firstOurs = true; // whose score the title and the description give first
        if (t.form == EventTitle::OpponentOnly) {
            opponent = t.second;
            homeAway = t.firstHomeAway;
        } else {
            firstOurs = TeamKey(t.first) == ours;
            const bool secondOurs = TeamKey(t.second) == ours;
            if (firstOurs == secondOurs) {
                if (firstOurs)
                    skip(e.line, [&] {
                        return QStringLiteral("%1 names %2 on both sides").arg(Quoted(e.summary), Quoted(out.teamName));
                    });
                else
                    others += &e;
                continue;
            }
            opponent = firstOurs ? t.second : t.first;
            homeAway = firstOurs ? t.firstHomeAway : Flipped(t.firstHomeAway);
        }
        if (t.ourHomeAway >= 0)
            homeAway = t.ourHomeAway;
        // A name of nothing but characters a team file cannot hold is no name.
        if (FitForTeamFile(opponent).simplified().isEmpty()) {
            skip(e.line,
                 [&] { return QStringLiteral("%1 is not a game: no opponent is named").arg(Quoted(e.summary)); });
            continue;
        }
        if (games.size() == Season::MaxGames) {
            // Events are taken in time order, so what is left out is the end of the season.
            if (beyond.count == 0 || (e.line > 0 && e.line < beyond.line))
                beyond.line = e.line;
            ++beyond.count;
            continue;
        }
        ResultRead result;
        result.first = t.firstScore;
        result.second = t.secondScore;
        result.letter = t.letter;
        QStringList note;
        if (!t.extra.isEmpty())
            note += t.extra;
        if (!result.scored() && e.described) {
            result = *e.described;
            if (!e.described->extra.isEmpty())
                note += e.described->extra;
        }
        if (t.postponed && !note.contains(QStringLiteral("Postponed")) && !note.contains(QStringLiteral("Cancelled")))
            note.prepend(QStringLiteral("Postponed"));
        note += t.tags;
        GameDraft d;
        d.line = e.line;
        d.date = EditorDateText(local.date(e.start));
        d.opponent = opponent;
        d.homeAway = homeAway;
        if (result.scored()) {
            const auto [us, them] = result.ours(firstOurs);
            d.us = std::int16_t(us);
            d.them = std::int16_t(them);
        }
        d.note = note.join(QStringLiteral(", "));
        if (!e.zoneNote.isEmpty()) {
            // A series gives one note for all its games.
            const auto [it, fresh] = zoneNotes.try_emplace({e.line, e.zoneNote}, out.notes.size());
            if (fresh)
                out.notes.append({e.line, ImportNote::Changed, 1, e.zoneNote});
            else
                ++out.notes[it->second].count;
        }
        if (!e.categories.isEmpty())
            ++categories[e.categories];
        places += e.index;
        games.append(std::move(d));
    }
    if (others.size() == 1) {
        out.notes.append(
                {others[0]->line,
                 ImportNote::Skipped,
                 1,
                 QStringLiteral("%1 is not a game of %2").arg(Quoted(others[0]->summary), Quoted(out.teamName))});
    } else if (!others.isEmpty()) {
        QList<int> lines;
        for (const IcsEvent *e : std::as_const(others))
            lines += e->line;
        std::sort(lines.begin(), lines.end());
        QStringList shown;
        for (qsizetype i = 0; i < std::min<qsizetype>(10, lines.size()); ++i)
            shown += QString::number(lines[i]);
        QString reason = QStringLiteral("%1 events are not games of %2: lines %3")
                                 .arg(others.size())
                                 .arg(Quoted(out.teamName), shown.join(QStringLiteral(", ")));
        if (lines.size() > 10)
            reason += QStringLiteral(" and %1 more").arg(lines.size() - 10);
        out.notes.append({lines.first(), ImportNote::Skipped, int(others.size()), reason});
    }
    if (skip.unlisted.count > 0) {
        skip.unlisted.reason
                = QStringLiteral("%1 more events are left out, not listed one by one").arg(skip.unlisted.count);
        out.notes.append(skip.unlisted);
    }
    if (beyond.count > 0) {
        beyond.reason = QStringLiteral("%1 more %2 not taken: a season holds %3 games")
                                .arg(beyond.count)
                                .arg(beyond.count == 1 ? QStringLiteral("game is") : QStringLiteral("games are"))
                                .arg(Season::MaxGames);
        out.notes.append(beyond);
    }
    if (categories.size() > 1) {
        QStringList listed;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it)
            listed += QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        listed.sort();
        out.notes.append({0,
                          ImportNote::Remark,
                          0,
                          QStringLiteral("the games are of %1 categories (%2); all are taken")
                                  .arg(categories.size())
                                  .arg(listed.join(QStringLiteral("; ")))});
    }
    if (games.isEmpty()) {
        if (calendar.eventsInFile == 0)
            return ImportError {0, QStringLiteral("no game found: the calendar holds no events")};
        if (!out.teamName.isEmpty() && !out.teams.isEmpty() && out.ownGames == 0) {
            ImportError e = TeamRefusal(out.teams, out.teamName, QStringLiteral("events"));
            e.description = QStringLiteral("no game found: none of the %1 events is a game of %2; the events name %3")
                                    .arg(calendar.eventsInFile)
                                    .arg(Quoted(out.teamName), TeamCountsText(out.teams));
            return e;
        }
        QString why = QStringLiteral("no game found: none of the %1 events is a game").arg(calendar.eventsInFile);
        if (!out.teamName.isEmpty())
            why += QStringLiteral(" of %1").arg(Quoted(out.teamName));
        return ImportError {0, why};
    }

    DraftRules rules;
    rules.opponentBlanks = Blanks::Collapsed;
    rules.sort = false;
    const int moved = MovedGames(places);
    BuildSeason(std::move(games), rules, out);
    out.dateOrder = !ownOrder;
    out.moved = moved;
    Season &s = out.season;
    const int g = s.NumGames;
    // Our own export of a whole season says what its header held.
    const ScorewellGame *head = wholeOwnSeason ? &*events.front().own : nullptr;
    if (head && head->seasonGames == g && head->trackTies >= 0)
        out.tiesInFile = head->trackTies == 1;
    s.TrackTies = out.tiesInFile ? 1 : 0;
    s.FindLastPlayedGame();
    if (head && head->seasonGames == g && head->lastResultGame >= 0 && head->lastResultGame <= g)
        s.LastResultGame = static_cast<std::int16_t>(head->lastResultGame);
    return out;
}
