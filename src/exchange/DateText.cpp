#include "exchange/DateText.h"

#include <QDate>
#include <QLocale>

namespace {

// The numbers and separators of a date text, read by hand: this runs for every imported row.
struct DateParts
{
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    QChar separator;
    qsizetype end = 0; // where the date ends in the text
};

std::optional<DateParts> SplitDate(QStringView text)
{
    DateParts parts;
    qsizetype i = 0;
    for (int n = 0; n < 3; ++n) {
        if (n > 0) {
            if (i >= text.size())
                return std::nullopt;
            const QChar sep = text[i];
            if (n == 1) {
                if (sep != u'-' && sep != u'/' && sep != u'.')
                    return std::nullopt;
                parts.separator = sep;
            } else if (sep != parts.separator) {
                return std::nullopt;
            }
            ++i;
        }
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && parts.digits[n] < 5) {
            parts.numbers[n] = parts.numbers[n] * 10 + (text[i].unicode() - u'0');
            ++parts.digits[n];
            ++i;
        }
        if (parts.digits[n] == 0)
            return std::nullopt;
    }
    parts.end = i;
    return parts;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "19:00", "7:00 PM", "7:00:00 p.m.": a time of day after a date.
bool IsTimeOfDay(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    int groups = 0;
    while (true) {
        const qsizetype start = i;
        while (i < text.size() && IsDigit(text[i]) && i - start < 2)
            ++i;
        if (i == start)
            return false;
        ++groups;
        if (i < text.size() && text[i] == u':' && groups < 3) {
            ++i;
            continue;
        }
        break;
    }
    if (groups < 2)
        return false;
    QString rest = text.mid(i).trimmed().toString().toLower();
    rest.remove(u'.');
    return rest.isEmpty() || rest == QLatin1String("am") || rest == QLatin1String("pm") || rest == QLatin1String("a")
            || rest == QLatin1String("p");
}

// Whatever follows the date: nothing, "T" and an ISO time, or a space (or a comma) and a time
// of day.
bool AcceptableEnding(QStringView rest, bool iso)
{
    if (rest.isEmpty())
        return true;
    if (iso && rest[0] == u'T')
        return rest.size() > 1 && IsDigit(rest[1]);
    if (rest[0] == u',')
        rest = rest.mid(1);
    return !rest.isEmpty() && rest[0] == u' ' && IsTimeOfDay(rest);
}

std::optional<QString> Formatted(int year, int month, int day, int yearDigits)
{
    // Two-digit years are checked as this century's: only February 29 depends on the century.
    const int fullYear = yearDigits <= 2 ? 2000 + year : year;
    if (!QDate(fullYear, month, day).isValid())
        return std::nullopt;
    const int year2 = fullYear % 100;
    const char16_t text[8] = {char16_t(u'0' + month / 10),
                              char16_t(u'0' + month % 10),
                              u'/',
                              char16_t(u'0' + day / 10),
                              char16_t(u'0' + day % 10),
                              u'/',
                              char16_t(u'0' + year2 / 10),
                              char16_t(u'0' + year2 % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 8);
}

// A two-digit year as a full one: 70..99 the last century, the rest this one.
int FullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year >= 70 ? 1900 + year : 2000 + year;
}

std::optional<DayRead> Day(int year, int month, int day, bool numeric)
{
    // A day without a year is checked against a leap year: February 29 may be right.
    if (!QDate(year > 0 ? year : 2024, month, day).isValid())
        return std::nullopt;
    return DayRead {year, month, day, numeric};
}

// The numbers of a date of numbers, month and day as read month first: `ordered` when their
// place says which is which (2026-09-14, 20260914, 14.09.2026), else the day order decides.
struct DayNumbers
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool ordered = false;
};

// 2026-09-14, 2026/09/14, 20260914, 14/09/2026, 9/14/26, 14-09-2026, 14.09.2026 (always day
// first), with a time of day after it.
std::optional<DayNumbers> NumericDayNumbers(QStringView text)
{
    if (text.size() == 8) {
        bool digits = true;
        for (QChar c : text)
            digits = digits && IsDigit(c);
        if (digits) {
            const int n = text.toInt();
            const int year = n / 10000;
            if (year < 1800 || year > 2199)
                return std::nullopt;
            return DayNumbers {year, n / 100 % 100, n % 100, true};
        }
    }
    const auto parts = SplitDate(text);
    if (!parts)
        return std::nullopt;
    const int *n = parts->numbers;
    const int *d = parts->digits;
    const QStringView rest = text.mid(parts->end);
    if (d[0] == 4 && parts->separator != u'.') {
        if (d[1] > 2 || d[2] > 2 || !AcceptableEnding(rest, true))
            return std::nullopt;
        return DayNumbers {n[0], n[1], n[2], true};
    }
    if (d[0] > 2 || d[1] > 2 || (d[2] != 2 && d[2] != 4) || !AcceptableEnding(rest, false))
        return std::nullopt;
    const int year = FullYear(n[2], d[2]);
    if (parts->separator == u'.')
        return DayNumbers {year, n[1], n[0], true};
    return DayNumbers {year, n[0], n[1], false};
}

std::optional<DayRead> NumericDayIn(const DayNumbers &n, DayOrder order)
{
    if (n.ordered)
        return Day(n.year, n.month, n.day, false);
    return order == DayOrder::DayFirst ? Day(n.year, n.day, n.month, true) : Day(n.year, n.month, n.day, true);
}

std::optional<DayRead> NumericDay(QStringView text, DayOrder order)
{
    const auto numbers = NumericDayNumbers(text);
    if (!numbers)
        return std::nullopt;
    return NumericDayIn(*numbers, order);
}

int MonthNamed(QStringView word)
{
    static constexpr const char *Months[]
            = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    static constexpr const char *Full[] = {"january",
                                           "february",
                                           "march",
                                           "april",
                                           "may",
                                           "june",
                                           "july",
                                           "august",
                                           "september",
                                           "october",
                                           "november",
                                           "december"};
    for (int m = 0; m < 12; ++m)
        if (word.compare(QLatin1String(Months[m]), Qt::CaseInsensitive) == 0
            || word.compare(QLatin1String(Full[m]), Qt::CaseInsensitive) == 0)
            return m + 1;
    if (word.compare(QLatin1String("sept"), Qt::CaseInsensitive) == 0)
        return 9;
    return 0;
}

bool IsWeekday(QStringView word)
{
    static constexpr const char *Days[] = {"mon",
                                           "tue",
                                           "tues",
                                           "wed",
                                           "thu",
                                           "thur",
                                           "thurs",
                                           "fri",
                                           "sat",
                                           "sun",
                                           "monday",
                                           "tuesday",
                                           "wednesday",
                                           "thursday",
                                           "friday",
                                           "saturday",
                                           "sunday"};
    for (const char *d : Days)
        if (word.compare(QLatin1String(d), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsOrdinalSuffix(QStringView word)
{
    for (const char *s : {"st", "nd", "rd", "th"})
        if (word.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "Aug 31", "Aug 31, 2024", "31 August 2024", "Sat 31 Aug", "Saturday, August 31st, 2024",
// "31-Aug-24", with a time of day after it: a month named once, a day and perhaps a year.
std::optional<DayRead> NamedMonthDay(QStringView text)
{
    int month = 0;
    int numbers[2] = {0, 0};
    int digits[2] = {0, 0};
    int count = 0;
    bool afterNumber = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u' ' || c == u',' || c == u'-' || c == u'/' || c == u'.') {
            ++i;
            afterNumber = false;
            continue;
        }
        const qsizetype start = i;
        if (IsDigit(c)) {
            while (i < text.size() && IsDigit(text[i]))
                ++i;
            if (i < text.size() && text[i] == u':') {
                // A time of day: the date has ended.
                if (!IsTimeOfDay(text.mid(start)))
                    return std::nullopt;
                break;
            }
            if (count == 2 || i - start > 4)
                return std::nullopt;
            numbers[count] = text.mid(start, i - start).toInt();
            digits[count] = int(i - start);
            ++count;
            afterNumber = true;
            continue;
        }
        if (!c.isLetter())
            return std::nullopt;
        while (i < text.size() && text[i].isLetter())
            ++i;
        const QStringView word = text.mid(start, i - start);
        if (afterNumber && IsOrdinalSuffix(word)) {
            afterNumber = false;
            continue;
        }
        if (const int m = MonthNamed(word)) {
            if (month)
                return std::nullopt;
            month = m;
        } else if (!IsWeekday(word)) {
            return std::nullopt;
        }
        afterNumber = false;
    }
    if (!month || count == 0)
        return std::nullopt;
    int day = 0;
    int year = 0;
    if (count == 1) {
        if (digits[0] > 2)
            return std::nullopt;
        day = numbers[0];
    } else if (digits[0] == 4) {
        year = numbers[0];
        day = numbers[1];
    } else {
        if (digits[0] > 2 || (digits[1] != 2 && digits[1] != 4))
            return std::nullopt;
        day = numbers[0];
        year = FullYear(numbers[1], digits[1]);
    }
    return Day(year, month, day, false);
}

} // namespace

DayOrder LocaleDayOrder()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    return day >= 0 && month >= 0 && day < month ? DayOrder::DayFirst : DayOrder::MonthFirst;
}

void DayOrderEvidence::see(QStringView date)
{
    if (m_dayFirst && m_monthFirst)
        return; // both orders seen: nothing more can change what the column shows
    // ReadDayOf both ways, sharing what the order does not change: a text that does not begin
    // with a digit names its month, and numbers whose place says which is which read the same
    // either way; neither shows an order.
    date = date.trimmed();
    if (date.isEmpty() || !IsDigit(date[0]))
        return;
    // Four digits and a separator other than a dot begin an ISO date, the year first.
    if (date.size() > 4 && IsDigit(date[1]) && IsDigit(date[2]) && IsDigit(date[3]) && !IsDigit(date[4])
        && date[4] != u'.')
        return;
    const auto numbers = NumericDayNumbers(date);
    if (!numbers || numbers->ordered)
        return;
    auto day = NumericDayIn(*numbers, DayOrder::MonthFirst);
    auto other = NumericDayIn(*numbers, DayOrder::DayFirst);
    if (!day)
        day = NamedMonthDay(date);
    if (!other)
        other = NamedMonthDay(date);
    if (!(day && day->numeric) && !(other && other->numeric))
        return;
    // Read both ways: a date that is a day only one way shows the order.
    if (day && other) {
        if (day->month == other->month)
            return; // 03/03: either way
        m_undecided = true;
    } else if (other) {
        m_dayFirst = true;
    } else {
        m_monthFirst = true;
    }
}

DayOrder DayOrderEvidence::order(DayOrder undecided) const
{
    if (m_dayFirst != m_monthFirst)
        return m_dayFirst ? DayOrder::DayFirst : DayOrder::MonthFirst;
    // A file that shows both orders is read month-first; the dates that are not days so are
    // kept as text.
    return m_dayFirst ? DayOrder::MonthFirst : undecided;
}

std::optional<DayRead> ReadDayOf(QStringView text, DayOrder order)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (IsDigit(text[0])) {
        if (auto day = NumericDay(text, order))
            return day;
    }
    return NamedMonthDay(text);
}

QDate DayRead::date(int givenYear) const
{
    const int y = year > 0 ? year : givenYear;
    return y > 0 ? QDate(y, month, day) : QDate();
}

QString EditorDateText(const QDate &date)
{
    return *Formatted(date.year() % 100, date.month(), date.day(), 2);
}

std::optional<QString> EditorDate(QStringView text, DayOrder order)
{
    const auto day = ReadDayOf(text, order);
    if (!day || day->year == 0)
        return std::nullopt;
    return EditorDateText(day->date());
}

std::optional<QDate> CalendarDay(QStringView date)
{
    date = date.trimmed();
    const auto parts = SplitDate(date);
    if (!parts || parts->end != date.size() || parts->separator == u'.')
        return std::nullopt;
    const int *n = parts->numbers;
    const int *d = parts->digits;
    int year = 0;
    int month = 0;
    int day = 0;
    if (parts->separator == u'-' && d[0] == 4 && d[1] <= 2 && d[2] <= 2) {
        year = n[0];
        month = n[1];
        day = n[2];
    } else if (d[0] <= 2 && d[1] <= 2 && (d[2] == 2 || d[2] == 4)) {
        month = n[0];
        day = n[1];
        year = d[2] == 4 ? n[2] : n[2] >= 70 ? 1900 + n[2] : 2000 + n[2];
    } else {
        return std::nullopt;
    }
    const QDate result(year, month, day);
    // Four digits, and a year libical takes: it refuses any after 3000, where the event of the
    // last day of 2999 ends.
    if (!result.isValid() || year < 1000 || year > 2999)
        return std::nullopt;
    return result;
}
