#include "exchange/IcsRecurrence.h"

#include <algorithm>
#include <limits>
#include <QDate>

namespace {

QDate DateOf(icaltimetype t)
{
    return QDate(t.year, t.month, t.day);
}

bool ListEmpty(const short *list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether a rule's months and days of the month meet on some day: libical searches for
// centuries before it gives up on "BYMONTH=2;BYMONTHDAY=30".
bool MonthDaysMeet(const icalrecurrencetype &rule)
{
    if (ListEmpty(rule.by_month_day))
        return true;
    static constexpr int Days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        bool month = ListEmpty(rule.by_month);
        for (int i = 0; i < ICAL_BY_MONTH_SIZE && !month && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
            month = icalrecurrencetype_month_month(rule.by_month[i]) == m;
        if (!month)
            continue;
        for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            const int d = rule.by_month_day[i];
            if ((d > 0 && d <= Days[m - 1]) || (d < 0 && -d <= Days[m - 1]))
                return true;
        }
    }
    return false;
}

// Why a rule is not followed; empty when it is.
QString Unfollowed(const icalrecurrencetype &rule)
{
    if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE
        || rule.freq == ICAL_HOURLY_RECURRENCE)
        return QStringLiteral("it repeats more often than daily");
    if (rule.freq == ICAL_NO_RECURRENCE)
        return QStringLiteral("its repeat rule cannot be read");
    if (!ListEmpty(rule.by_year_day) || !ListEmpty(rule.by_week_no) || !ListEmpty(rule.by_set_pos)
        || !ListEmpty(rule.by_hour) || !ListEmpty(rule.by_minute) || !ListEmpty(rule.by_second))
        return QStringLiteral("its repeat rule uses parts no game series needs");
    if (!MonthDaysMeet(rule))
        return QStringLiteral("its repeat rule falls on no day");
    return QString();
}

// A time's fields as seconds from the start of the Julian day count.
qint64 FieldSeconds(icaltimetype t)
{
    const QDate day = DateOf(t);
    if (!day.isValid())
        return std::numeric_limits<qint64>::min();
    return day.toJulianDay() * 86400 + qint64(t.hour) * 3600 + qint64(t.minute) * 60 + t.second;
}

bool InZone(icaltimetype t)
{
    return !t.is_date && t.zone && !icaltime_is_utc(t);
}

// A time as a number to order by: dates and floating times as written, others as moments.
qint64 Key(icaltimetype t, const ZoneOffsets &offsets)
{
    const qint64 written = FieldSeconds(t);
    if (!InZone(t) || written == std::numeric_limits<qint64>::min())
        return written;
    return written - offsets(const_cast<icaltimezone *>(t.zone), t);
}

} // namespace

bool Repeats(icalcomponent *event)
{
    return icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)
            || icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
}

bool SameStart(icaltimetype a, icaltimetype b, const ZoneOffsets &offsets)
{
    if (a.is_date || b.is_date)
        return DateOf(a) == DateOf(b);
    if (a.zone && b.zone)
        return Key(a, offsets) == Key(b, offsets);
    return DateOf(a) == DateOf(b) && a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

Occurrences ExpandOccurrences(icalcomponent *event,
                              icaltimetype start,
                              const QList<icaltimetype> &overridden,
                              const ZoneOffsets &offsets)
{
    Occurrences out;
    const QDate first = DateOf(start);
    const QDate last = first.addDays(SeasonSpanDays);
    // Enough to fill a season after the EXDATEs are taken out; the rest is only counted.
    constexpr int Gathered = 4 * MaxOccurrences;
    QList<icaltimetype> starts {start};
    bool followedForAYear = false;
    // The iterator compares each start with the rule's end, converting a time in a zone with
    // libical's own tables: it works on the start's clock without its zone instead.
    const bool zoned = InZone(start);
    icaltimetype clock = start;
    if (zoned)
        clock.zone = nullptr;

    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (const QString why = Unfollowed(rule); !why.isEmpty()) {
            out.limit = why;
            continue;
        }
        // An end in UTC on the start's clock.
        if (zoned && !icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until) && !rule.until.is_date) {
            icaltimetype local = rule.until;
            local.zone = nullptr;
            icaltime_adjust(&local, 0, 0, 0, offsets(const_cast<icaltimezone *>(start.zone), local));
            rule.until = local;
        }
        // An end within the season's span keeps libical from searching past it.
        icaltimetype end = icaltime_null_time();
        end.year = last.year();
        end.month = last.month();
        end.day = last.day();
        end.is_date = start.is_date;
        if (!start.is_date && !zoned)
            end = icaltime_convert_to_zone(end, icaltimezone_get_utc_timezone());
        const bool endless = icaltime_is_null_time(rule.until)
                || (rule.until.is_date ? DateOf(rule.until) > last : FieldSeconds(rule.until) > FieldSeconds(end));
        if (rule.count <= 0 && endless) {
            rule.until = end;
            followedForAYear = true;
        }
        icalrecur_iterator *it = icalrecur_iterator_new(rule, clock);
        if (!it) {
            out.limit = QStringLiteral("its repeat rule cannot be read");
            continue;
        }
        int produced = 0;
        for (icaltimetype next = icalrecur_iterator_next(it); !icaltime_is_null_time(next);
             next = icalrecur_iterator_next(it)) {
            if (DateOf(next) > last) {
                if (rule.count > 0)
                    out.notTaken += std::max(0, rule.count - produced);
                break;
            }
            ++produced;
            if (zoned)
                next.zone = start.zone;
            // The start itself comes first from the iterator.
            if (produced == 1 && SameStart(next, start, offsets))
                continue;
            if (starts.size() >= Gathered) {
                ++out.notTaken;
                continue;
            }
            starts += next;
        }
        icalrecur_iterator_free(it);
    }
    // Only times near the season's span can be one of its starts.
    auto near = [&](icaltimetype t) {
        const QDate day = DateOf(t);
        return day.isValid() && day >= first.addDays(-1) && day <= last.addDays(1);
    };
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
            continue;
        if (!t.is_date && !t.zone && !icaltime_is_utc(t))
            t.zone = start.zone;
        if (starts.size() >= Gathered || !near(t)) {
            ++out.notTaken;
            continue;
        }
        starts += t;
    }

    // Left out: the EXDATEs, the starts another event replaces, and any start named twice.
    QList<qint64> excluded;
    QList<QDate> excludedDays;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype ex = icalproperty_get_exdate(p);
        if (icaltime_is_null_time(ex) || !near(ex))
            continue;
        if (ex.is_date) {
            excludedDays += DateOf(ex);
            continue;
        }
        if (!ex.zone && !icaltime_is_utc(ex))
            ex.zone = start.zone;
        excluded += Key(ex, offsets);
    }
    for (const icaltimetype &o : overridden)
        if (near(o))
            excluded += Key(o, offsets);
    std::sort(excluded.begin(), excluded.end());

    QList<std::pair<qint64, icaltimetype>> keyed;
    keyed.reserve(starts.size());
    for (const icaltimetype &t : std::as_const(starts)) {
        const qint64 key = Key(t, offsets);
        if (std::binary_search(excluded.cbegin(), excluded.cend(), key) || excludedDays.contains(DateOf(t)))
            continue;
        keyed.append({key, t});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].first == keyed[i - 1].first)
            continue;
        if (out.starts.size() == MaxOccurrences) {
            ++out.notTaken;
            continue;
        }
        out.starts += keyed[i].second;
    }
    if (followedForAYear && out.limit.isEmpty())
        out.limit = QStringLiteral("it repeats past a year from its first start: followed for a year");
    return out;
}
