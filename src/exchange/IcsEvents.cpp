#include "exchange/IcsEvents.h"

#include "exchange/IcsRecurrence.h"
#include "exchange/IcsScan.h"
#include "exchange/IcsZones.h"
#include "exchange/ImportText.h"
#include "exchange/ScheduleText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>
#include <QHash>

namespace {

struct ParserFree
{
    void operator()(icalparser *p) const { icalparser_free(p); }
};

// The text handed to libical, a line at a time as its parser asks for it; nothing when a stop
// is asked for, which ends the parse there.
struct Lines
{
    const char *at;
    const char *end;
    const std::stop_token *stop;
    bool stopped = false;
};

char *NextLine(char *into, std::size_t size, void *data)
{
    auto *lines = static_cast<Lines *>(data);
    if (lines->at == lines->end || size < 2)
        return nullptr;
    if (lines->stop->stop_requested()) {
        lines->stopped = true;
        return nullptr;
    }
    // Up to and with its line feed, as fgets gives it: the lines' lengths are known here.
    const char *lf = static_cast<const char *>(std::memchr(lines->at, '\n', std::size_t(lines->end - lines->at)));
    std::size_t n = std::size_t((lf ? lf + 1 : lines->end) - lines->at);
    n = std::min(n, size - 1);
    std::memcpy(into, lines->at, n);
    into[n] = '\0';
    lines->at += n;
    return into;
}

// The calendar libical makes of the text, or nothing (asked to stop, or it made nothing).
IcsComponentPtr Parse(const QByteArray &text, const std::stop_token &stop, bool &stopped)
{
    std::unique_ptr<icalparser, ParserFree> parser(icalparser_new());
    if (!parser)
        return nullptr;
    Lines lines {text.constData(), text.constData() + text.size(), &stop};
    icalparser_set_gen_data(parser.get(), &lines);
    IcsComponentPtr root(icalparser_parse(parser.get(), NextLine));
    stopped = lines.stopped;
    if (stopped)
        root.reset();
    return root;
}

// Every event and every time zone in document order, also those libical put below another
// component, walked without recursion whatever the nesting.
void CollectComponents(icalcomponent *root, QList<icalcomponent *> &events, std::set<icalcomponent *> &zones)
{
    auto see = [&](icalcomponent *c) {
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT)
            events.append(c);
        else if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT)
            zones.insert(c);
    };
    see(root);
    // Each component keeps its own place among its children, so the walk needs only the path.
    std::vector<icalcomponent *> path {root};
    icalcomponent *child = icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT);
    while (!path.empty()) {
        if (child) {
            see(child);
            path.push_back(child);
            child = icalcomponent_get_first_component(child, ICAL_ANY_COMPONENT);
            continue;
        }
        path.pop_back();
        if (!path.empty())
            child = icalcomponent_get_next_component(path.back(), ICAL_ANY_COMPONENT);
    }
}

// The years a zone is used in, as its offsets are looked up (ZoneYear).
struct YearsOfZone
{
    int first = 0;
    int last = 0;
};

// The calendar of a parsed file: the root, or the first calendar inside it.
icalcomponent *CalendarOf(icalcomponent *root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return root;
    icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
    return c ? c : root;
}

QString XProperty(icalcomponent *c, const char *name)
{
    for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY)) {
        const char *x = icalproperty_get_x_name(p);
        if (x && qstricmp(x, name) == 0) {
            const char *value = icalproperty_get_value_as_string(p);
            return value ? QString::fromUtf8(value).trimmed() : QString();
        }
    }
    return QString();
}

} // namespace

std::variant<IcsEvents, ImportError> CollectIcsEvents(ScheduleTextReader &text,
                                                      const IcsOptions &options,
                                                      const std::stop_token &stop,
                                                      ScheduleImport &out)
{
    auto scanned = ScanCalendar(text, stop);
    if (auto *e = std::get_if<ImportError>(&scanned))
        return *e;
    IcsScan &scan = std::get<IcsScan>(scanned);

    // A failed check inside libical must come back as a value, never end the program.
    icalerror_set_errors_are_fatal(0);
    bool stopped = false;
    IcsComponentPtr root = Parse(scan.handed, stop, stopped);
    icalerror_clear_errno();
    if (stopped)
        return ImportCancelled();
    scan.handed = QByteArray();
    if (!root)
        return ImportError {scan.firstLine, QStringLiteral("line %1: the calendar cannot be read").arg(scan.firstLine)};

    QList<icalcomponent *> components;
    std::set<icalcomponent *> fileZones;
    CollectComponents(root.get(), components, fileZones);
    // Should libical not have made one event of every BEGIN:VEVENT, lines cannot be told.
    const bool linesKnown = scan.eventLines.size() == components.size();

    // The zone of the calendar's times in UTC: one the system knows, or one the file describes
    // whose rules are read.
    icalcomponent *calendar = CalendarOf(root.get());
    IcsZoneUse zones(fileZones);
    QTimeZone dayZone = options.localZone;
    icaltimezone *described = nullptr;
    QString calendarZoneNote;
    if (const QString name = XProperty(calendar, "X-WR-TIMEZONE"); !name.isEmpty()) {
        icaltimezone *own = icalcomponent_get_timezone(calendar, name.toUtf8().constData());
        const std::optional<QString> refused = own ? zones.refusal(own) : std::nullopt;
        if (own && !refused)
            described = own;
        else if (const QTimeZone system(name.toUtf8()); system.isValid())
            dayZone = system;
        else if (refused)
            calendarZoneNote = QStringLiteral("the calendar's time zone %1 is not read: %2; its times in UTC are "
                                              "taken on this computer's clock")
                                       .arg(Quoted(name), *refused);
    }

    // Each event's start as written, and the years each zone is used in: the zones are cut to
    // them, and their changes worked out once, up to the last of them (a year on for a series
    // that repeats, which is followed for a year).
    std::vector<IcsWritten> written;
    written.reserve(std::size_t(components.size()));
    std::map<icaltimezone *, YearsOfZone> years;
    auto used = [&](icaltimezone *zone, int year) {
        auto [it, fresh] = years.try_emplace(zone, YearsOfZone {year, year});
        it->second.first = std::min(it->second.first, year);
        it->second.last = std::max(it->second.last, year);
    };
    for (icalcomponent *c : std::as_const(components)) {
        if (stop.stop_requested())
            return ImportCancelled();
        written.push_back(WrittenStart(c));
        const icaltimetype &t = written.back().time;
        if (!written.back().present || t.is_date || !t.zone)
            continue;
        const int later = Repeats(c) ? 1 : 0;
        if (icaltime_is_utc(t)) {
            if (described) {
                used(described, ZoneYear(std::clamp(t.year, 1, 9999)));
                used(described, ZoneYear(std::clamp(t.year + later, 1, 9999)));
            }
            continue;
        }
        icaltimezone *zone = const_cast<icaltimezone *>(t.zone);
        if (zones.refusal(zone))
            continue;
        used(zone, ZoneYear(std::clamp(t.year, 1, 9999)));
        used(zone, ZoneYear(std::clamp(t.year + later, 1, 9999)));
    }
    for (const auto &[zone, span] : years) {
        if (stop.stop_requested())
            return ImportCancelled();
        // A feed's zones begin in 1970 (an Outlook zone in 1601), and working out every change
        // since then takes libical longer than the rest of the import; the times of the season
        // convert the same.
        if (zones.fromFile(zone))
            StartZoneNear(icaltimezone_get_component(zone), span.first);
        icaltimetype last = icaltime_null_time();
        last.year = span.last;
        last.month = 12;
        last.day = 31;
        icaltimezone_get_utc_offset(zone, &last, nullptr);
    }

    if (!calendarZoneNote.isEmpty())
        out.notes.append({0, ImportNote::Remark, 0, calendarZoneNote});
    QList<IcsEvent> events;
    events.reserve(components.size());
    IcsLocalTime local(dayZone, described);
    SkippedEvents skip {out.notes};
    // The start and the zone note of an event starting at `at`; false with the reason to skip.
    auto startAt = [&](icalcomponent *c, const IcsWritten &at, IcsEvent &e) -> std::optional<QString> {
        std::optional<IcsUnusedZone> unused;
        IcsStart start;
        if (auto why = StartOf(c, at, zones, start, unused))
            return why;
        e.startKey = local.key(start);
        e.start = start;
        e.zoneNote.clear();
        if (unused && unused->refusal.isEmpty())
            e.zoneNote = QStringLiteral("the time zone %1 of %2 is not known; its date is taken as written")
                                 .arg(Quoted(unused->name), Quoted(e.summary));
        else if (unused)
            e.zoneNote = QStringLiteral("the time zone %1 of %2 is not read: %3; its date is taken as written")
                                 .arg(Quoted(unused->name), Quoted(e.summary), unused->refusal);
        return std::nullopt;
    };
    // The starts that events with a RECURRENCE-ID replace in their series, by UID.
    QHash<QString, QList<icaltimetype>> overridden;
    // The events already taken, by UID and start: a feed that repeats one event gives one game.
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < components.size(); ++i) {
        if (stop.stop_requested())
            return ImportCancelled();
        icalcomponent *c = components[i];
        IcsEvent e;
        e.line = linesKnown ? scan.eventLines[i] : 0;
        e.index = int(i);
        e.component = c;
        const char *summary = icalcomponent_get_summary(c);
        e.summary = summary ? QString::fromUtf8(summary) : QString();
        e.uid = linesKnown ? scan.eventUids[i] : QString();
        const QString named = e.summary.isEmpty() ? QStringLiteral("an event without a title") : Quoted(e.summary);
        if (icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED) {
            skip(e.line, [&] { return QStringLiteral("%1 is cancelled").arg(named); });
            continue;
        }
        e.written = written[std::size_t(i)].time;
        if (auto why = startAt(c, written[std::size_t(i)], e)) {
            skip(e.line, [&] { return QStringLiteral("%1 %2").arg(named, *why); });
            continue;
        }
        e.own = ReadScorewellGame(c);
        e.title = e.own ? e.own->title() : ParseEventTitle(e.summary);
        if (e.title.cancelled) {
            skip(e.line, [&] { return QStringLiteral("%1 is cancelled").arg(named); });
            continue;
        }
        if (e.title.form == EventTitle::NoGame) {
            skip(e.line, [&] { return QStringLiteral("%1 is not a game: no opponent is named").arg(named); });
            continue;
        }
        const icaltimetype recurrence = icalcomponent_get_recurrenceid(c);
        const bool replaces = !icaltime_is_null_time(recurrence);
        if (replaces && !e.uid.isEmpty())
            overridden[e.uid] += recurrence;
        if (!e.uid.isEmpty() && !replaces) {
            const QString key = e.uid + u'\n' + QString::number(e.startKey);
            if (const auto first = seen.constFind(key); first != seen.cend()) {
                const int line = *first;
                skip(e.line, [&] { return QStringLiteral("%1 repeats the event of line %2").arg(named).arg(line); });
                continue;
            }
            seen.insert(key, e.line);
        }
        if (linesKnown) {
            e.categories = scan.eventCategories[i];
            if (!e.own && e.title.firstScore < 0)
                e.described = scan.eventResults[i];
        }
        events.append(std::move(e));
    }

    // Repeating events: a game for each start.
    {
        const ZoneOffsets offsets
                = [&](icaltimezone *zone, icaltimetype t) { return zones.refusal(zone) ? 0 : ZoneOffset(zone, t); };
        QList<IcsEvent> repeats;
        int budget = 20 * MaxOccurrences;
        for (const IcsEvent &e : std::as_const(events)) {
            if (stop.stop_requested())
                return ImportCancelled();
            if (e.own || !Repeats(e.component) || !icaltime_is_null_time(icalcomponent_get_recurrenceid(e.component)))
                continue;
            const Occurrences o = ExpandOccurrences(e.component, e.written, overridden.value(e.uid), offsets);
            int taken = 0;
            int left = o.notTaken;
            for (const icaltimetype &t : o.starts) {
                if (SameStart(t, e.written, offsets))
                    continue;
                if (budget == 0) {
                    ++left;
                    continue;
                }
                IcsEvent again = e;
                if (startAt(e.component, IcsWritten {true, t}, again))
                    continue;
                repeats.append(std::move(again));
                --budget;
                ++taken;
            }
            const QString named = Quoted(e.summary);
            QString reason = QStringLiteral("%1 repeats: %2 games").arg(named).arg(taken + 1);
            if (!o.limit.isEmpty())
                reason += QStringLiteral(" (%1)").arg(o.limit);
            out.notes.append({e.line, ImportNote::Remark, 0, reason});
            if (left > 0)
                out.notes.append({e.line,
                                  ImportNote::Skipped,
                                  left,
                                  QStringLiteral("%1 more %2 of %3 not taken: a season is read for a year from a "
                                                 "series' first game, and holds %4 games")
                                          .arg(left)
                                          .arg(left == 1 ? QStringLiteral("repeat") : QStringLiteral("repeats"))
                                          .arg(named)
                                          .arg(Season::MaxGames)});
        }
        // The start a RECURRENCE-ID event replaces is its series' no more (taken out in place:
        // a large calendar's events are not copied).
        if (!overridden.isEmpty())
            events.removeIf([&](const IcsEvent &e) {
                if (e.uid.isEmpty() || !icaltime_is_null_time(icalcomponent_get_recurrenceid(e.component)))
                    return false;
                const auto replaced = overridden.constFind(e.uid);
                if (replaced == overridden.cend())
                    return false;
                for (const icaltimetype &t : *replaced)
                    if (SameStart(t, e.written, offsets))
                        return true;
                return false;
            });
        events += repeats;
    }
    return IcsEvents {std::move(root), components.size(), std::move(events), std::move(local), skip};
}
