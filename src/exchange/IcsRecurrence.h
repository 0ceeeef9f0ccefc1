#pragma once

#include <functional>
#include <QList>
#include <QString>

#include <libical/ical.h>

// The starts of a repeating event (RRULE, RDATE, less EXDATE), expanded with libical's
// recurrence iterator within a season's bounds.
struct Occurrences
{
    QList<icaltimetype> starts; // in time order, the first start among them
    int notTaken = 0; // starts past the bounds, counted
    // Why the event was taken once only, or why starts were left: for the notes.
    QString limit;
};

// The most starts one event gives, and the span of a season from an event's first start: a
// rule without an end is followed for a year.
inline constexpr int MaxOccurrences = 200;
inline constexpr int SeasonSpanDays = 366;

// Whether the event repeats (an RRULE or an RDATE).
bool Repeats(icalcomponent *event);

// The offset from UTC, in seconds, of a local time in `zone` (0 for a zone whose rules are not
// read: its times are taken as written). The times here never reach libical's own conversions:
// for a zone it did not work out in advance (one refused, a year past the last it covers) those
// work out every change of the zone again, for each time, and a zone with a rule such as
// "FREQ=SECONDLY" never ends.
using ZoneOffsets = std::function<int(icaltimezone *zone, icaltimetype local)>;

// The starts of `event`, whose first start is `start` (its DTSTART as libical reads it);
// `overridden` are starts another event with the same UID replaces (RECURRENCE-ID). Rules that
// repeat more often than daily, or by parts no game series uses (BYYEARDAY, BYWEEKNO,
// BYSETPOS, times of day), or that can fall on no day, are not followed. A start in a zone is
// repeated on its own clock, as the rules are written for it.
Occurrences ExpandOccurrences(icalcomponent *event,
                              icaltimetype start,
                              const QList<icaltimetype> &overridden,
                              const ZoneOffsets &offsets);

// Whether two starts are the same moment (a date: the same day).
bool SameStart(icaltimetype a, icaltimetype b, const ZoneOffsets &offsets);
