#pragma once

#include <map>
#include <optional>
#include <set>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <libical/ical.h>

// Where a calendar's events start, and the day each is on: the start as DTSTART writes it, the
// time zone it names (used, or why not), the start as an instant to order the events by, and
// the day a game is on where it is played.

// Where an event starts: an instant (a time in UTC or in a zone), or a date and a time of day
// as written, where the dates are taken (a date, a floating time, a time in a zone not used).
struct IcsStart
{
    bool instant = false;
    bool utc = false; // written in UTC: on the day of the calendar's zone
    qint64 utcMilliseconds = 0;
    QDate date;
    QTime time;
};

// The start an event's DTSTART gives, before any time zone is applied.
struct IcsWritten
{
    bool present = false;
    icaltimetype time = icaltime_null_time();
};

IcsWritten WrittenStart(icalcomponent *event);

// A start's time zone that was not used: its name, and why (empty: neither the file describes
// it nor the system knows it).
struct IcsUnusedZone
{
    QString name;
    QString refusal;
};

// How the file's time zones are used: a zone the file describes is used when its rules have
// the forms time zones have and the zones in use hold no more than MaxIcsZoneRules rules.
class IcsZoneUse
{
public:
    explicit IcsZoneUse(const std::set<icalcomponent *> &fileZones)
        : m_fileZones(fileZones)
    { }

    // Why the zone is not used; nullopt when it is. Called in the order of the events.
    std::optional<QString> refusal(icaltimezone *zone);
    bool fromFile(icaltimezone *zone) const;

private:
    const std::set<icalcomponent *> &m_fileZones;
    std::map<icalcomponent *, std::optional<QString>> m_verdicts;
    int m_rules = 0;
};

// The start, or why the event has none: no start at all, or a date or a time of day that is
// none (2026-02-30, 25:00). A time zone neither the file describes nor the system knows, or one
// whose rules are not read, leaves the time as written and says so in `unused`.
std::optional<QString> StartOf(icalcomponent *event,
                               const IcsWritten &written,
                               IcsZoneUse &zones,
                               IcsStart &start,
                               std::optional<IcsUnusedZone> &unused);

// Starts as instants, and the day a game is on where it is played: a date, a floating time and
// a time in a zone of its own on the day they are written for; a time in UTC on its day in the
// calendar's zone (X-WR-TIMEZONE: one the system knows, or one the file describes), else in
// the local one. Dates and times as written are ordered as in the calendar's zone (a time its
// clock skips, at midnight of its day). The conversions are slow enough to keep those of
// midnights, which every all-day event needs.
class IcsLocalTime
{
public:
    IcsLocalTime(const QTimeZone &zone, icaltimezone *described);
    qint64 key(const IcsStart &start);
    QDate date(const IcsStart &start) const;

private:
    QDateTime wallTime(QDate date, QTime time) const;
    QTimeZone m_zone;
    icaltimezone *m_described;
    std::map<qint64, qint64> m_midnights;
};
