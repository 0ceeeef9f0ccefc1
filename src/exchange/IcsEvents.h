#pragma once

#include "exchange/EventTitle.h"
#include "exchange/IcsReader.h"
#include "exchange/IcsStarts.h"
#include "exchange/ResultText.h"
#include "exchange/ScheduleImport.h"
#include "exchange/ScorewellProperties.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <QList>
#include <QString>

#include <libical/ical.h>

class ScheduleTextReader;

// A calendar read into its events: what libical makes of the file, and the events in it that
// may be games, each with its start and title.

struct IcsComponentFree
{
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using IcsComponentPtr = std::unique_ptr<icalcomponent, IcsComponentFree>;

// An event as read, before it is known to be a game.
struct IcsEvent
{
    int line = 0;
    int index = 0; // its place among the events, for how many the date order moved
    icalcomponent *component = nullptr;
    QString summary;
    QString uid;
    QString categories;
    EventTitle title;
    icaltimetype written = icaltime_null_time(); // DTSTART as libical reads it
    IcsStart start;
    qint64 startKey = 0; // the start as an instant: zoned times compare the same wherever they are
    QString zoneNote; // why the start's time zone was not used: unknown, or not read
    std::optional<ResultRead> described; // a result the description states
    std::optional<ScorewellGame> own; // the game as our own export wrote it
};

// The events left out, each with its reason: listed one by one up to MaxListedNotes, the rest
// counted in `unlisted`, the note that is added once every event has been looked at.
struct SkippedEvents
{
    QList<ImportNote> &notes;
    int listed = 0;
    ImportNote unlisted {0, ImportNote::Skipped, 0, QString()};

    // `reason` gives the note's text, only for an event that is listed.
    template<typename Reason>
    void operator()(int line, Reason reason)
    {
        if (listed < MaxListedNotes) {
            ++listed;
            notes.append({line, ImportNote::Skipped, 1, reason()});
            return;
        }
        if (unlisted.count == 0 || (line > 0 && line < unlisted.line))
            unlisted.line = line;
        ++unlisted.count;
    }
};

// A calendar's events that may be games, in the order of the file, then a game for each further
// start of a repeating event.
struct IcsEvents
{
    IcsComponentPtr root; // what libical made of the file: the events and the zones they use
    qsizetype eventsInFile = 0; // games or not
    QList<IcsEvent> events;
    IcsLocalTime local; // the days the games are on
    SkippedEvents skip; // goes on noting the events the season leaves out
};

// The events of a calendar, read by libical from what ScanCalendar hands over, each with its
// start, title and what the file says of its result; its time zones cut to the years they are
// used in. Events cancelled, without a start, with no opponent in the title or repeated by the
// feed are left out with a note in `out`, as are a repeating event's starts past a season's
// bounds. A stop requested through `stop` gives ImportCancelled().
std::variant<IcsEvents, ImportError> CollectIcsEvents(ScheduleTextReader &text,
                                                      const IcsOptions &options,
                                                      const std::stop_token &stop,
                                                      ScheduleImport &out);
