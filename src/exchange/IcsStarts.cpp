#include "exchange/IcsStarts.h"

#include "exchange/IcsZones.h"
#include "exchange/ImportText.h"

#include <algorithm>
#include <QDateTime>

namespace {

QString TzidOf(icalcomponent *event)
{
    icalproperty *p = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalparameter *tz = p ? icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) : nullptr;
    const char *id = tz ? icalparameter_get_tzid(tz) : nullptr;
    return id ? QString::fromUtf8(id) : QString();
}

QString ZoneName(icaltimezone *zone, icalcomponent *event)
{
    const char *id = icaltimezone_get_tzid(zone);
    return id ? QString::fromUtf8(id) : TzidOf(event);
}

} // namespace

IcsWritten WrittenStart(icalcomponent *event)
{
    IcsWritten w;
    if (!icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
        return w;
    w.time = icalcomponent_get_dtstart(event);
    w.present = !icaltime_is_null_time(w.time);
    return w;
}

std::optional<QString> IcsZoneUse::refusal(icaltimezone *zone)
{
    icalcomponent *vtimezone = m_fileZones.empty() ? nullptr : icaltimezone_get_component(zone);
    if (!vtimezone || !m_fileZones.count(vtimezone))
        return std::nullopt; // UTC, or one the system knows
    auto [it, fresh] = m_verdicts.try_emplace(vtimezone);
    if (!fresh)
        return it->second;
    if (auto rule = UnreadableZoneRule(vtimezone)) {
        it->second = QStringLiteral("its rule %1 is not one a time zone has").arg(Quoted(*rule));
    } else if ((m_rules += ZoneRuleCount(vtimezone)) > MaxIcsZoneRules) {
        it->second = QStringLiteral("the time zones in use have more than %1 rules").arg(MaxIcsZoneRules);
    }
    return it->second;
}

bool IcsZoneUse::fromFile(icaltimezone *zone) const
{
    return !m_fileZones.empty() && m_fileZones.count(icaltimezone_get_component(zone));
}

std::optional<QString> StartOf(icalcomponent *event,
                               const IcsWritten &written,
                               IcsZoneUse &zones,
                               IcsStart &start,
                               std::optional<IcsUnusedZone> &unused)
{
    if (!written.present)
        return QStringLiteral("has no start date");
    const icaltimetype &t = written.time;
    // The years of the calendar this reader takes: from the first after Christ to 9999 (the
    // file writes four digits; libical reads a sign before them too).
    const QDate date = t.year >= 1 && t.year <= 9999 ? QDate(t.year, t.month, t.day) : QDate();
    if (!date.isValid())
        return QStringLiteral("starts on %1-%2-%3, which is no date")
                .arg(t.year, 4, 10, QChar(u'0'))
                .arg(t.month, 2, 10, QChar(u'0'))
                .arg(t.day, 2, 10, QChar(u'0'));
    start.date = date;
    start.time = QTime(0, 0);
    if (t.is_date)
        return std::nullopt;
    // A leap second is the last second of its minute; anything past it is no time of day, and
    // libical would carry it into the next day.
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60)
        return QStringLiteral("starts at %1:%2:%3, which is no time of day")
                .arg(t.hour, 2, 10, QChar(u'0'))
                .arg(t.minute, 2, 10, QChar(u'0'))
                .arg(t.second, 2, 10, QChar(u'0'));
    start.time = QTime(t.hour, t.minute, std::min(t.second, 59));
    const qint64 asUtc = QDateTime(date, start.time, Qt::UTC).toMSecsSinceEpoch();
    if (t.zone && icaltime_is_utc(t)) {
        start.instant = true;
        start.utc = true;
        start.utcMilliseconds = asUtc;
        return std::nullopt;
    }
    if (t.zone) {
        icaltimezone *zone = const_cast<icaltimezone *>(t.zone);
        if (auto refused = zones.refusal(zone)) {
            unused = IcsUnusedZone {ZoneName(zone, event), *refused};
            return std::nullopt;
        }
        icaltimetype at = t;
        at.second = std::min(at.second, 59);
        start.instant = true;
        start.utcMilliseconds = asUtc - 1000 * qint64(ZoneOffset(zone, at));
        return std::nullopt;
    }
    if (const QString tzid = TzidOf(event); !tzid.isEmpty())
        unused = IcsUnusedZone {tzid, QString()};
    return std::nullopt;
}

IcsLocalTime::IcsLocalTime(const QTimeZone &zone, icaltimezone *described)
    : m_zone(zone)
    , m_described(described)
{ }

qint64 IcsLocalTime::key(const IcsStart &start)
{
    if (start.instant)
        return start.utcMilliseconds;
    if (start.time == QTime(0, 0)) {
        auto [it, fresh] = m_midnights.try_emplace(start.date.toJulianDay(), 0);
        if (fresh)
            it->second = wallTime(start.date, start.time).toMSecsSinceEpoch();
        return it->second;
    }
    return wallTime(start.date, start.time).toMSecsSinceEpoch();
}

QDate IcsLocalTime::date(const IcsStart &start) const
{
    if (!start.instant || !start.utc)
        return start.date;
    if (m_described) {
        // The offset of the local time the instant is there: taken for the instant itself
        // first, then for the time it gives (ZoneOffset works for times far ahead too).
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(start.utcMilliseconds, Qt::UTC);
        auto offsetAt = [&](const QDateTime &wall) {
            icaltimetype t = icaltime_null_time();
            t.year = wall.date().year();
            t.month = wall.date().month();
            t.day = wall.date().day();
            t.hour = wall.time().hour();
            t.minute = wall.time().minute();
            t.second = wall.time().second();
            return ZoneOffset(m_described, t);
        };
        QDateTime there = utc.addSecs(offsetAt(utc));
        there = utc.addSecs(offsetAt(there));
        if (there.date().isValid())
            return there.date();
    }
    return QDateTime::fromMSecsSinceEpoch(start.utcMilliseconds, m_zone).date();
}

QDateTime IcsLocalTime::wallTime(QDate date, QTime time) const
{
    QDateTime local(date, time, m_zone);
    return local.isValid() ? local : QDateTime(date, QTime(0, 0), m_zone);
}
