// Schedules from iCalendar files: the title forms, time zones, events that are not games.
#include "ImportChecks.h"
#include "exchange/IcsReader.h"
#include "exchange/IcsScan.h"

#include <thread>
#include <QFile>
#include <QTest>

using Games = QStringList;
using Notes = QStringList;

namespace {

// A calendar of events, each given as its property lines ("DTSTART:...\nSUMMARY:..."); the
// BEGIN:VEVENT of event k is on line 4 + the lines of the events before it.
QByteArray Calendar(const QStringList &events, const QString &timezones = QString())
{
    QString text = QStringLiteral("BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\n") + timezones;
    int uid = 0;
    // The UID is a line of its own, so an event is its property lines plus three: BEGIN, UID and
    // END. The event's text is put in by the last arg call, so a percent sign within it is not
    // taken for a place marker.
    for (const QString &e : events)
        text += QStringLiteral("BEGIN:VEVENT\nUID:%1@test\n%2\nEND:VEVENT\n").arg(++uid).arg(e);
    text += QStringLiteral("END:VCALENDAR\n");
    // The line ends are changed last, over the whole text, so that callers can write a plain \n
    // anywhere. A fold written as "\n " in a test becomes CR, LF and a space, which is the form
    // iCalendar folds have.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text.toUtf8();
}

QString Event(const QString &start, const QString &summary)
{
    // Both values go in with one call of arg, so a "%1" or "%2" inside the summary would stay as
    // it is.
    return QStringLiteral("DTSTART:%1\nSUMMARY:%2").arg(start, summary);
}

// Nine hours ahead of UTC all year: a game at 05:00 there is the evening before in New York.
const char *const Tokyo = "BEGIN:VTIMEZONE\nTZID:Custom/Tokyo\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                          "TZOFFSETFROM:+0900\nTZOFFSETTO:+0900\nTZNAME:JST\nEND:STANDARD\nEND:VTIMEZONE\n";

// A zone two hours ahead of UTC, three in summer, with the rules given (its standard time's rule
// first); DTSTART of both observances as given.
QString ZoneWithRules(const QString &standardRule, const QString &daylightRule, const char *start = "19700101T000000")
{
    return QStringLiteral("BEGIN:VTIMEZONE\nTZID:Custom/Zone\n"
                          "BEGIN:STANDARD\nDTSTART:%3\nTZOFFSETFROM:+0300\nTZOFFSETTO:+0200\nRRULE:%1\nEND:STANDARD\n"
                          "BEGIN:DAYLIGHT\nDTSTART:%3\nTZOFFSETFROM:+0200\nTZOFFSETTO:+0300\nRRULE:%2\nEND:DAYLIGHT\n"
                          "END:VTIMEZONE\n")
            .arg(standardRule, daylightRule, QLatin1String(start));
}

// Chicago as a feed describes it, under another name when asked.
QString Chicago(const QString &tzid = QStringLiteral("America/Chicago"))
{
    // This text is 17 lines long, and zonesPastTheRulesWorkedOut counts on it for its line number.
    // Each of the two observances has one yearly rule, so a zone made here adds two rules to those
    // to be worked out.
    return QStringLiteral("BEGIN:VTIMEZONE\nTZID:%1\n"
                          "BEGIN:DAYLIGHT\nTZOFFSETFROM:-0600\nTZOFFSETTO:-0500\nTZNAME:CDT\nDTSTART:19700308T020000\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nEND:DAYLIGHT\n"
                          "BEGIN:STANDARD\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0600\nTZNAME:CST\nDTSTART:19701101T020000\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:STANDARD\nEND:VTIMEZONE\n")
            .arg(tzid);
}

QString Repeated(const QString &line, int times)
{
    // The line is added as given, so a caller that wants separate lines has to put the newline
    // into it. The parameter tests leave it out to build one very long line.
    QString out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name without the ending, which then runs once for
// each row and fetches its values by column name.
class TestIcsImport : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        // A game is written as date, opponent, place, our score, their score and a last field that
        // is empty in these rows. The place is 2 for a home game, 1 for an away game and 0 when
        // the title does not tell; a score of -1 means no result. So "Bears 3-10 Lions" for the
        // Lions is "Bears|0|10|3|".
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("team");
        QTest::addColumn<Games>("games");
        QTest::addColumn<QString>("ours");
        QTest::addColumn<bool>("ties");
        QTest::addColumn<Notes>("notes");

        // Most of these rows give no team, so ours has to come out of the titles. This event helps
        // with that: next to "Lions vs Tigers", the name that both titles share is Lions.
        const QString opener = Event("20260907T190000", "Lions vs Bears");
        QTest::newRow("Lions vs Tigers") << Calendar({opener, Event("20260914T190000", "Lions vs Tigers")}) << QString()
                                         << Games {"09/07/26|Bears|2|-1|-1|", "09/14/26|Tigers|2|-1|-1|"} << "Lions"
                                         << false << Notes {};
        // The side named first is at home with "vs.", as it is with "vs". Lions stand second here,
        // so the place is 1 and Tigers are the opponent.
        QTest::newRow("Lions vs. Tigers, ours second")
                << Calendar({opener, Event("20260914T190000", "Tigers vs. Lions")}) << QString()
                << Games {"09/07/26|Bears|2|-1|-1|", "09/14/26|Tigers|1|-1|-1|"} << "Lions" << false << Notes {};
        // With "@" the side named second is at home, the reverse of "vs". "Lions@Owls" shows that
        // the sign needs no spaces around it.
        QTest::newRow("Tigers @ Lions") << Calendar(
                {opener, Event("20260914T190000", "Tigers @ Lions"), Event("20260921T190000", "Lions@Owls")})
                                        << QString()
                                        << Games {"09/07/26|Bears|2|-1|-1|",
                                                  "09/14/26|Tigers|2|-1|-1|",
                                                  "09/21/26|Owls|1|-1|-1|"}
                                        << "Lions" << false << Notes {};
        // The word "at" reads like "@", whether in small letters or as "At".
        QTest::newRow("Tigers at Lions") << Calendar(
                {opener, Event("20260914T190000", "Tigers at Lions"), Event("20260921T190000", "Lions At Owls")})
                                         << QString()
                                         << Games {"09/07/26|Bears|2|-1|-1|",
                                                   "09/14/26|Tigers|2|-1|-1|",
                                                   "09/21/26|Owls|1|-1|-1|"}
                                         << "Lions" << false << Notes {};
        // These titles name the opponent alone, so the place comes from the word in front: "vs" is
        // home, "@" and "at" are away. No title holds a name for our own team, and the team name
        // read is expected to stay empty.
        QTest::newRow("vs Tigers and @ Tigers") << Calendar({Event("20260914T190000", "vs Tigers"),
                                                             Event("20260921T190000", "@ Tigers"),
                                                             Event("20260928T190000", "vs. Owls"),
                                                             Event("20261005T190000", "at Bears")})
                                                << QString()
                                                << Games {"09/14/26|Tigers|2|-1|-1|",
                                                          "09/21/26|Tigers|1|-1|-1|",
                                                          "09/28/26|Owls|2|-1|-1|",
                                                          "10/05/26|Bears|1|-1|-1|"}
                                                << QString() << false << Notes {};
        // The scores follow the names, not their order in the title: "Wolves 6 @ Lions 9" gives 9
        // for us and 6 for them. Where the opponent stands alone, as in "@ Eagles 0-28", the first
        // number is ours. Two names with no "vs" or "@" between them leave the place at 0. The 7-7
        // is what makes the file one with ties.
        QTest::newRow("results in the title") << Calendar({Event("20260907T190000", "Lions 21 Tigers 14"),
                                                           Event("20260914T190000", "Bears 3-10 Lions"),
                                                           Event("20260921T190000", "Lions vs Owls 7-7"),
                                                           Event("20260928T190000", "Wolves 6 @ Lions 9"),
                                                           Event("20261005T190000", "@ Eagles 0-28")})
                                              << QString()
                                              << Games {"09/07/26|Tigers|0|21|14|",
                                                        "09/14/26|Bears|0|10|3|",
                                                        "09/21/26|Owls|2|7|7|",
                                                        "09/28/26|Wolves|2|9|6|",
                                                        "10/05/26|Eagles|1|0|28|"}
                                              << "Lions" << true << Notes {};
        // Both names in the first title end in a number, which looks like "Lions 21 Tigers 14" but
        // for the "vs" between them. The numbers have to stay part of the names, and the scores at
        // -1.
        QTest::newRow("a number in a name is not a result")
                << Calendar({Event("20260907T190000", "FC 2012 vs Team 7"), Event("20260914T190000", "FC 2012 @ Owls")})
                << QString() << Games {"09/07/26|Team 7|2|-1|-1|", "09/14/26|Owls|1|-1|-1|"} << "FC 2012" << false
                << Notes {};
        // The expected lines show where each event begins, and the events differ in length. The
        // cancelled one has three properties and so six lines, from 14 to 19; the ones lacking a
        // start or a title have four. Changing an event here moves the numbers of all notes after
        // it.
        QTest::newRow("events that are not games")
                << Calendar({Event("20260901T170000", "Practice"),
                             opener,
                             QStringLiteral("DTSTART:20260910T170000\nSUMMARY:Lions vs Owls\nSTATUS:CANCELLED"),
                             Event("20260911T170000", "Team meeting"),
                             QStringLiteral("SUMMARY:Lions vs Wolves"),
                             QStringLiteral("DTSTART:20260912T170000"),
                             Event("20260914T190000", "Lions vs Tigers")})
                << QString() << Games {"09/07/26|Bears|2|-1|-1|", "09/14/26|Tigers|2|-1|-1|"} << "Lions" << false
                << Notes {"4:skipped:\"Practice\" is not a game: no opponent is named",
                          "14:skipped:\"Lions vs Owls\" is cancelled",
                          "20:skipped:\"Team meeting\" is not a game",
                          "25:skipped:\"Lions vs Wolves\" has no start date",
                          "29:skipped:an event without a title is not a game"};
        // Lions is the name found most often, which makes it ours. A game between two other teams
        // is left out, and so is one with our name on both sides, since it has no opponent to
        // enter.
        QTest::newRow("a league calendar: games of other teams")
                << Calendar({opener,
                             Event("20260908T190000", "Wolves vs Owls"),
                             Event("20260914T190000", "Tigers @ Lions"),
                             Event("20260915T190000", "Lions vs Lions")})
                << QString() << Games {"09/07/26|Bears|2|-1|-1|", "09/14/26|Tigers|2|-1|-1|"} << "Lions" << false
                << Notes {"9:skipped:\"Wolves vs Owls\" is not a game of \"Lions\"",
                          "19:skipped:\"Lions vs Lions\" names \"Lions\" on both sides"};
        // A given team is compared without regard to case or the spaces around it, and it
        // overrides the name that the titles share. The name handed back is the given one,
        // trimmed, so it is "bears" and not the "Bears" of the titles.
        QTest::newRow("our team given") << Calendar(
                {opener, Event("20260908T190000", "Wolves vs Bears"), Event("20260914T190000", "Tigers @ Lions")})
                                        << "  bears " << Games {"09/07/26|Lions|1|-1|-1|", "09/08/26|Wolves|1|-1|-1|"}
                                        << "bears" << false
                                        << Notes {"14:skipped:\"Tigers @ Lions\" is not a game of \"bears\""};
        // The file's order does not count. Two of the games are on the same day, so the time of
        // day has to decide between them: Bears at 12:00 come before Tigers at 19:00.
        QTest::newRow("in the order of their start")
                << Calendar({Event("20261005T190000", "Lions vs Owls"),
                             Event("20260914T190000", "Lions vs Tigers"),
                             Event("20260914T120000", "Lions vs Bears")})
                << QString() << Games {"09/14/26|Bears|2|-1|-1|", "09/14/26|Tigers|2|-1|-1|", "10/05/26|Owls|2|-1|-1|"}
                << "Lions" << false << Notes {};
        // A game is on the day of the place it is played: a time with a zone on its own day,
        // UTC (naming no zone) on the local one.
        QTest::newRow("time zones: UTC here, a TZID the file describes, one the system knows, a date, floating")
                << Calendar({Event("20260915T020000Z", "Lions vs Tigers"),
                             QStringLiteral("DTSTART;TZID=Custom/Tokyo:20260922T050000\nSUMMARY:Lions vs Bears"),
                             QStringLiteral("DTSTART;TZID=Europe/Berlin:20260929T030000\nSUMMARY:Lions vs Owls"),
                             QStringLiteral("DTSTART;VALUE=DATE:20261006\nSUMMARY:Lions vs Wolves"),
                             Event("20261013T233000", "Lions vs Eagles")},
                            QString::fromLatin1(Tokyo))
                << QString()
                << Games {"09/14/26|Tigers|2|-1|-1|",
                          "09/22/26|Bears|2|-1|-1|",
                          "09/29/26|Owls|2|-1|-1|",
                          "10/06/26|Wolves|2|-1|-1|",
                          "10/13/26|Eagles|2|-1|-1|"}
                << "Lions" << false << Notes {};
        // The game is kept on the date as written, and the note is of the kind "changed", not
        // "skipped". At 23:30 a shift of half an hour forward would already show as the 15th.
        QTest::newRow("a time zone nobody knows")
                << Calendar({QStringLiteral("DTSTART;TZID=Nowhere/Else:20260914T233000\nSUMMARY:Lions vs Tigers")})
                << "Lions" << Games {"09/14/26|Tigers|2|-1|-1|"} << "Lions" << false
                << Notes {"4:changed:the time zone \"Nowhere/Else\" of \"Lions vs Tigers\" is not known"};
        // The fold falls inside the word "Jr." and the comma is escaped, so the name comes out
        // right only when lines are joined first, without the space that marks the fold, and the
        // backslash is then taken away.
        QTest::newRow("folded lines and escapes")
                << Calendar({QStringLiteral("DTSTART:20260914T190000\nSUMMARY:Lions vs Tigers\\, J\n r."),
                             Event("20260921T190000", "Lions vs Bears")})
                << QString() << Games {"09/14/26|Tigers, Jr.|2|-1|-1|", "09/21/26|Bears|2|-1|-1|"} << "Lions" << false
                << Notes {};
        // "The Extremely Long" is exactly 18 characters. In the second name the "ó" can be held
        // and stays, while "Ł" and "ź" are replaced by plain letters. Both games are kept, with a
        // note on the line where the event begins.
        QTest::newRow("names fitted to the editor")
                << Calendar({Event("20260914T190000", "Lions vs The Extremely Long Named Tigers"),
                             Event("20260921T190000", "Lions vs Łódź")})
                << QString() << Games {"09/14/26|The Extremely Long|2|-1|-1|", "09/21/26|Lódz|2|-1|-1|"} << "Lions"
                << false << Notes {"4:changed:cut to 18 characters", "9:changed:cannot hold \"Ł\", \"ź\""};
    }

    void reads()
    {
        // The names given to QFETCH have to match the columns added in reads_data, in name and in
        // type.
        QFETCH(QByteArray, input);
        QFETCH(QString, team);
        QFETCH(Games, games);
        QFETCH(QString, ours);
        QFETCH(bool, ties);
        QFETCH(Notes, notes);
        // The local zone is handed in, so the dates do not depend on the computer the test runs
        // on. For example, 02:00 UTC on September 15 is 22:00 on the 14th in New York, the day the
        // time zone row expects.
        auto outcome = ReadIcsSchedule(input, {team, QTimeZone("America/New_York")});
        // An import ends in either an error or a schedule. QFAIL leaves the function here with the
        // reader's own words; without it, std::get below would throw on an error and the reason
        // would not be shown.
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        QCOMPARE(GameTexts(read.season), games);
        QCOMPARE(read.teamName, ours);
        QCOMPARE(read.tiesInFile, ties);
        // The tie found in the file also has to reach the season's own setting, which is a number
        // and not a bool.
        QCOMPARE(read.season.TrackTies, ties ? 1 : 0);
        CHECK_NOTES(read.notes, notes);
    }

    // UTC times on the day of the calendar's own zone (X-WR-TIMEZONE), a zone the file
    // describes with its summer time rules: 05:30 UTC is the evening before in Chicago's winter
    // time (23:30) and the same day in its summer time (00:30). The local zone plays no part.
    void aDescribedCalendarZoneWithSummerTime()
    {
        // This is the text of Chicago() under a name the system does not know, so the offsets can
        // come from nowhere but the file. X-WR-TIMEZONE stands among the calendar's own
        // properties, before the zone it names.
        const QString chicago = QStringLiteral(
                "X-WR-TIMEZONE:Custom/Chicago\n"
                "BEGIN:VTIMEZONE\nTZID:Custom/Chicago\n"
                "BEGIN:DAYLIGHT\nTZOFFSETFROM:-0600\nTZOFFSETTO:-0500\nTZNAME:CDT\nDTSTART:19700308T020000\n"
                "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nEND:DAYLIGHT\n"
                "BEGIN:STANDARD\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0600\nTZNAME:CST\nDTSTART:19701101T020000\n"
                "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:STANDARD\nEND:VTIMEZONE\n");
        // The days lie close around the changes by these rules: March 8 and November 1 in 2026,
        // and March 14 in 2027. The last event is there to show that the rules go on into the next
        // year. Taken in the local zone, which is UTC here, A would be on March 7 and D on
        // November 3.
        auto outcome = ReadIcsSchedule(Calendar({Event("20260307T053000Z", "Lions vs A"),
                                                 Event("20260309T053000Z", "Lions vs B"),
                                                 Event("20261030T053000Z", "Lions vs C"),
                                                 Event("20261103T053000Z", "Lions vs D"),
                                                 Event("20270315T053000Z", "Lions vs E")},
                                                chicago),
                                       {QString(), QTimeZone::utc()});
        const Season &s = std::get<ScheduleImport>(outcome).season;
        QCOMPARE(GameTexts(s),
                 Games({"03/06/26|A|2|-1|-1|",
                        "03/09/26|B|2|-1|-1|",
                        "10/30/26|C|2|-1|-1|",
                        "11/02/26|D|2|-1|-1|",
                        "03/15/27|E|2|-1|-1|"}));
    }

    // A zone's rules start near the season before libical works them out: in either hemisphere,
    // with a rule that ended years before, and in Outlook's form from 1601, a time converts as
    // by the whole history. Each time is one in UTC whose date in the calendar's zone tells
    // summer time from winter.
    void zonesAsFeedsDescribeThem_data()
    {
        // The start is close to midnight in the zone, so that one hour more or less moves the
        // date, which is all a game keeps of its time.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("date");
        // South of the equator summer time begins in October and ends in April. The offset for
        // January therefore comes from the change of the year before, and rules begun too near the
        // season would miss it.
        const QString sydney = QStringLiteral(
                "BEGIN:VTIMEZONE\nTZID:Z\nBEGIN:STANDARD\nDTSTART:20080406T030000\nTZOFFSETFROM:+1100\n"
                "TZOFFSETTO:+1000\nRRULE:FREQ=YEARLY;BYMONTH=4;BYDAY=1SU\nEND:STANDARD\nBEGIN:DAYLIGHT\n"
                "DTSTART:20081005T020000\nTZOFFSETFROM:+1000\nTZOFFSETTO:+1100\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY="
                "1SU\n"
                "END:DAYLIGHT\nEND:VTIMEZONE\n");
        // 13:30 UTC with the summer offset of eleven hours is 00:30 on January 10.
        QTest::newRow("southern summer") << sydney << "20260109T133000Z"
                                         << "01/10/26";
        // With the winter offset of ten hours the same time of day is 23:30, still on July 9.
        QTest::newRow("southern winter") << sydney << "20260709T133000Z"
                                         << "07/09/26";
        // Four observances, two for each offset. The older pair has an UNTIL in 2006 and the newer
        // pair starts in 2007, so the right pair depends on the year of the event.
        const QString newYork
                = QStringLiteral("BEGIN:VTIMEZONE\nTZID:Z\n"
                                 "BEGIN:DAYLIGHT\nDTSTART:19870405T020000\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=4;BYDAY=1SU;UNTIL=20060402T070000Z\nEND:DAYLIGHT\n"
                                 "BEGIN:STANDARD\nDTSTART:19671029T020000\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU;UNTIL=20061029T060000Z\nEND:STANDARD\n"
                                 "BEGIN:DAYLIGHT\nDTSTART:20070311T020000\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nEND:DAYLIGHT\n"
                                 "BEGIN:STANDARD\nDTSTART:20071104T020000\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nEND:STANDARD\nEND:VTIMEZONE\n");
        // Summer time has begun on March 8 by the newer rule, so 04:30 UTC is 00:30 on the 21st.
        // By the older rule, which waits for April, it would be 23:30 on the 20th.
        QTest::newRow("after the rule of 2007") << newYork << "20260321T043000Z"
                                                << "03/21/26";
        // The same day and time in 2005 is still winter, as summer time began on the first Sunday
        // of April then. This shows that the older rules are not lost when a zone is cut short.
        QTest::newRow("under the rule before it") << newYork << "20050321T043000Z"
                                                  << "03/20/05";
        // The second Sunday of March is written here as the Sunday among the days 8 to 14, and the
        // first of November as the one among the days 1 to 7.
        const QString outlook = QStringLiteral(
                "BEGIN:VTIMEZONE\nTZID:Z\nBEGIN:STANDARD\nDTSTART:16010101T020000\nTZOFFSETFROM:-0400\n"
                "TZOFFSETTO:-0500\nRRULE:FREQ=YEARLY;BYMONTH=11;BYMONTHDAY=1,2,3,4,5,6,7;BYDAY=SU\nEND:STANDARD\n"
                "BEGIN:DAYLIGHT\nDTSTART:16010101T020000\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
                "RRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=8,9,10,11,12,13,14;BYDAY=SU\nEND:DAYLIGHT\nEND:VTIMEZONE\n");
        // March 21 is after the change on the 8th, so four hours are taken off: 00:30 on the same
        // day.
        QTest::newRow("Outlook's, summer") << outlook << "20260321T043000Z"
                                           << "03/21/26";
        // March 6 is before the change, so five hours are taken off and the game falls on the
        // evening of the 5th.
        QTest::newRow("Outlook's, winter") << outlook << "20260306T043000Z"
                                           << "03/05/26";
    }
    void zonesAsFeedsDescribeThem()
    {
        QFETCH(QString, zone);
        QFETCH(QString, start);
        QFETCH(QString, date);
        // All the zones are named Z, so one X-WR-TIMEZONE line in front serves each of the rows.
        // The team is given, as there is a single event and its title names two.
        auto outcome = ReadIcsSchedule(Calendar({QStringLiteral("DTSTART:%1\nSUMMARY:Lions vs Tigers").arg(start)},
                                                QStringLiteral("X-WR-TIMEZONE:Z\n") + zone),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        // Some of the expected dates, such as 07/09/26, are the date in UTC too and would come out
        // right without the zone. The empty list of notes is what tells these cases apart, as a
        // calendar zone that is not read leaves a remark.
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        QCOMPARE(GameTexts(import.season), Games({date + QStringLiteral("|Tigers|2|-1|-1|")}));
        CHECK_NOTES(import.notes, Notes {});
    }

    // A zone whose rule or start libical cannot read is used as it stands, not cut short: the
    // cutting walks every part of a zone unchecked, and these files (found by the fuzzer)
    // crashed it.
    void aDamagedZoneIsNotCut_data()
    {
        // The rows name files and not texts, as the exact bytes matter. What is checked is that
        // the import comes back with a schedule of the right number of games; the dates are not
        // compared.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("games");
        QTest::newRow("damaged rule and start") << "damaged-zone-rule.ics" << 2;
        QTest::newRow("misnamed observance") << "misnamed-observance.ics" << 2;
        QTest::newRow("a second, damaged start") << "second-zone-start.ics" << 2;
    }
    void aDamagedZoneIsNotCut()
    {
        QFETCH(QString, file);
        QFETCH(int, games);
        // SCOREWELL_FIXTURES has to be defined as a string literal, because it is joined to
        // "/ics/" by the compiler.
        QFile f(QStringLiteral(SCOREWELL_FIXTURES "/ics/") + file);
        // Without this check a missing file would be read as empty and fail further down with a
        // misleading reason.
        QVERIFY(f.open(QIODevice::ReadOnly));
        auto outcome = ReadIcsSchedule(f.readAll(), {QString(), QTimeZone::utc()});
        QVERIFY(std::holds_alternative<ScheduleImport>(outcome));
        QCOMPARE(std::get<ScheduleImport>(outcome).season.NumGames, games);
    }

    void takesTheFirst200Games()
    {
        QStringList events;
        // One game a day in rising order keeps the order of the file and the order by start the
        // same, so "Team 200" has to be game 200.
        const QDate first(2026, 1, 1);
        for (int i = 0; i < 205; ++i)
            events += Event(first.addDays(i).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T190000"),
                            QStringLiteral("Lions vs Team %1").arg(i + 1));
        auto outcome = ReadIcsSchedule(Calendar(events), {QString(), QTimeZone("America/New_York")});
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        QCOMPARE(read.season.NumGames, 200);
        // Games are counted from 1 in the season, so index 200 is the last game and not one past
        // it.
        QCOMPARE(read.season.Opponent[200].trimmed(), QStringLiteral("Team 200"));
        // The note stands on the line where event 201 begins, the first one not taken: 4 + 200 * 5
        // = 1004. The five games share one note, and skippedCount adds up what the notes count,
        // not how many notes there are.
        CHECK_NOTES(read.notes, Notes {QStringLiteral("%1:skipped:5 more games are not taken").arg(4 + 200 * 5)});
        QCOMPARE(read.skippedCount(), 5);
    }

    // What is handed to libical is bounded: a calendar past a bound is refused naming the line,
    // before libical sees any of it (200,000 components nested in each other overflowed its
    // stack; a long title or rule line took it half a minute).
    void refusesWhatLibicalIsNotGiven_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("words");
        const QString game = Event("20260914T190000", "Lions vs Tigers");
        QTest::newRow("200,000 components nested in each other") << Calendar(
                {game + QStringLiteral("\n") + Repeated("BEGIN:VALARM\n", 200000) + Repeated("END:VALARM\n", 200000)})
                                                                 << 4 + 3 + 15
                                                                 << "components are nested more than 16 deep here";
        QTest::newRow("200,000 events nested in each other")
                << QStringLiteral("BEGIN:VCALENDAR\n%1%2END:VCALENDAR\n")
                           .arg(Repeated("BEGIN:VEVENT\n", 200000), Repeated("END:VEVENT\n", 200000))
                           .toUtf8()
                << 17 << "components are nested more than 16 deep here";
        // The calendar itself counts as a component, so 20,000 events are one too many. The line
        // is that of the last event's BEGIN, 4 + 19999 * 5 = 99999.
        QStringList many;
        for (int i = 0; i < 20000; ++i)
            many += Event("20260914T190000", "Lions vs Tigers");
        QTest::newRow("more than 20,000 components")
                << Calendar(many) << 4 + 19999 * 5 << "the calendar holds more than 20000 components";
        QTest::newRow("a title longer than any")
                << Calendar({game, Event("20260915T190000", "Lions vs " + QString(20000, u'x'))}) << 12
                << "the line is 20017 characters long; a calendar line read here is at most 16384";
        // The line is 6 characters of "RRULE:", 33 of rule and 17,000 semicolons, 17,039 in all.
        // It is refused for its length alone, before the form of the rule matters.
        QTest::newRow("a rule line longer than any")
                << Calendar({QStringLiteral("DTSTART;TZID=Custom/Zone:20260914T190000\nSUMMARY:Lions vs Tigers")},
                            ZoneWithRules("FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU" + QString(17000, u';'),
                                          "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"))
                << 10 << "the line is 17039 characters long";
        QTest::newRow("100,000 changes of a time zone")
                << Calendar({QStringLiteral("DTSTART;TZID=Custom/Zone:20260914T190000\nSUMMARY:Lions vs Tigers")},
                            QStringLiteral(
                                    "BEGIN:VTIMEZONE\nTZID:Custom/Zone\nBEGIN:STANDARD\nDTSTART:19700101T000000\n"
                                    "TZOFFSETFROM:+0100\nTZOFFSETTO:+0000\n%1END:STANDARD\nEND:VTIMEZONE\n")
                                    .arg(Repeated("RDATE:19800101T000000\n", 100000)))
                << 4 + 6 + 99996 << "holds more than 100000 dates, titles and time zone rules";
        // A title line here has 15,017 characters, below the bound for one line, and 600 events
        // are far below the bound for components. That leaves the total size as the bound that is
        // passed.
        QStringList long_;
        for (int i = 0; i < 600; ++i)
            long_ += Event("20260914T190000", "Lions vs " + QString(15000, u'x'));
        // The line is the SUMMARY of event 557, three below its BEGIN, and so in the middle of an
        // event and not at its end.
        QTest::newRow("more than 8 MB of titles")
                << Calendar(long_) << 4 + 556 * 5 + 3 << "the calendar's dates, titles and time zone rules pass 8 MB";
    }
    void refusesWhatLibicalIsNotGiven()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, line);
        QFETCH(QString, words);
        // No options are given, as the refusal comes before a team or a local zone matters.
        auto outcome = ReadIcsSchedule(input);
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        const ImportError &e = std::get<ImportError>(outcome);
        // The line number is checked in the text a user reads and, below, in the field of its own,
        // so the two cannot drift apart.
        QVERIFY2(e.description.startsWith(QStringLiteral("line %1: ").arg(line)) && e.description.contains(words),
                 qPrintable(e.description));
        QCOMPARE(e.line, line);
    }

    // What the import does not read never reaches libical, however much of it there is: a
    // megabyte line of description, a million parameters, 100,000 properties of an event.
    void readsOverWhatItDoesNotUse_data()
    {
        // The first row is a line far longer than the 16,384 characters at which a title is
        // refused. The bounds are on the lines that are used, so the calendar must be read without
        // an error.
        QTest::addColumn<QString>("extra");
        QTest::newRow("a 1 MB description") << "DESCRIPTION:" + QString(1024 * 1024, u'd');
        QTest::newRow("a million parameters") << "X-NOTE" + Repeated(";P=1", 1000000) + ":v";
        // Here the parameters are spread over a million folded lines that make up one property, so
        // the same text arrives in small pieces.
        QTest::newRow("a million parameters, folded") << "X-NOTE" + Repeated("\n ;P=1", 1000000) + ":v";
        // The last newline is cut off because Calendar puts one after the event's text.
        QTest::newRow("100,000 properties") << Repeated("X-NOTE:v\n", 100000).chopped(1);
        // The first SUMMARY and the first DTSTART of an event count. The later ones would turn the
        // game into a practice or move it to 2027.
        QTest::newRow("a second title and start") << QStringLiteral("SUMMARY:Practice\nDTSTART:20270101T000000");
    }
    void readsOverWhatItDoesNotUse()
    {
        QFETCH(QString, extra);
        // The extra lines come after the game's own start and title, which the row with a second
        // title depends on.
        auto outcome = ReadIcsSchedule(Calendar({Event("20260914T190000", "Lions vs Tigers") + u'\n' + extra}),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        QCOMPARE(GameTexts(std::get<ScheduleImport>(outcome).season), Games({"09/14/26|Tigers|2|-1|-1|"}));
    }

    // The text is read a block of 64 kB at a time: wherever a block ends (inside a folded
    // title, between the CR and the LF of a line end, inside a character), the calendar reads
    // the same.
    void readsTheSameWhereverABlockEnds()
    {
        const QString event = QStringLiteral("BEGIN:VEVENT\r\nDTSTART:20260914T190000Z\r\n"
                                             "SUMMARY:Lions vs T\u00fcbingen\\, J\r\n r.\r\nEND:VEVENT\r\n");
        // X-PAD is a property the import does not use, so a value of about 64 kB can stand in it
        // without being refused for its length.
        const QByteArray head = "BEGIN:VCALENDAR\r\nX-PAD:";
        for (int shift = 0; shift < 64; ++shift) {
            QByteArray ics = head + QByteArray(64 * 1024 - head.size() - 48 + shift, 'p') + "\r\n";
            ics += event.toUtf8() + "END:VCALENDAR\r\n";
            auto outcome = ReadIcsSchedule(ics, {QStringLiteral("Lions"), QTimeZone::utc()});
            // The 64 shifts run in one test without rows to name them, so the message has to say
            // which one failed.
            if (auto *e = std::get_if<ImportError>(&outcome))
                QFAIL(qPrintable(QStringLiteral("shift %1: %2").arg(shift).arg(e->description)));
            const ScheduleImport &read = std::get<ScheduleImport>(outcome);
            QCOMPARE(GameTexts(read.season), Games({"09/14/26|Tübingen, Jr.|2|-1|-1|"}));
            CHECK_NOTES(read.notes, Notes {});
        }
    }

    // A time zone's rules are worked out by libical only when they have the forms time zones
    // are written in: "FREQ=SECONDLY" there took it past 280 s and 470 MB, a rule that never
    // happens (February 30th) seconds. Another zone's events take their times as written.
    void zoneRules_data()
    {
        // The summer rule has a column of its own next to that of standard time, so a row can
        // spoil one and keep the other. One rule that is not accepted is enough for the whole zone
        // to be left unread.
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("daylight");
        QTest::addColumn<bool>("read");
        // This is the rule for the start of summer time in March; the one below it is for the
        // return to standard time in October.
        const QString last = QStringLiteral("FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU");
        const QString october = QStringLiteral("FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU");
        QTest::newRow("the last Sunday") << october << last << true;
        // The two rows with seven days differ in the days alone: the list that runs to the 31st is
        // expected not to be read, and the one from 22 to 28 is.
        QTest::newRow("the Sunday of seven days")
                << "FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=25,26,27,28,29,30,31;BYDAY=SU" << last << false;
        QTest::newRow("the Sunday of seven days in the month")
                << "FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=22,23,24,25,26,27,28;BYDAY=SU" << last << true;
        QTest::newRow("a fixed day") << "FREQ=YEARLY;BYMONTH=10;BYMONTHDAY=27" << last << true;
        // A yearly rule with no month or day repeats on the day of its DTSTART, here January 1.
        // The July event still falls in summer time, which starts after that in March.
        QTest::newRow("the day it starts, with an end") << "FREQ=YEARLY;UNTIL=20371231T000000Z" << last << true;
        // The names of the frequencies serve as the names of the rows. The standard time's rule is
        // a good one in all six, so the refusal comes from the summer rule.
        for (const char *freq : {"SECONDLY", "MINUTELY", "HOURLY", "DAILY", "WEEKLY", "MONTHLY"})
            QTest::newRow(freq) << october << QStringLiteral("FREQ=%1").arg(QLatin1String(freq)) << false;
        QTest::newRow("a day that never is") << october << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30" << false;
        // The lists of four hours and three minutes ask for twelve times on a day, where a time
        // zone changes once.
        QTest::newRow("every minute of every day")
                << october << "FREQ=YEARLY;BYMONTH=3;BYHOUR=0,1,2,3;BYMINUTE=0,5,10" << false;
        QTest::newRow("a day of the year") << october << "FREQ=YEARLY;BYYEARDAY=90" << false;
    }
    void zoneRules()
    {
        QFETCH(QString, standard);
        QFETCH(QString, daylight);
        QFETCH(bool, read);
        // 21:30 in UTC in summer is 00:30 of the next day there; a calendar zone not read leaves
        // the times in UTC on the local clock (UTC here), and says so.
        auto outcome = ReadIcsSchedule(Calendar({QStringLiteral("DTSTART:20260714T213000Z\nSUMMARY:Lions vs Tigers")},
                                                QStringLiteral("X-WR-TIMEZONE:Custom/Zone\n")
                                                        + ZoneWithRules(standard, daylight)),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        if (read) {
            QCOMPARE(GameTexts(import.season), Games({"07/15/26|Tigers|2|-1|-1|"}));
            CHECK_NOTES(import.notes, Notes {});
        } else {
            QCOMPARE(GameTexts(import.season), Games({"07/14/26|Tigers|2|-1|-1|"}));
            CHECK_NOTES(import.notes,
                        Notes {"0:remark:the calendar's time zone \"Custom/Zone\" is not read: its rule \""});
            // The expected text above stops where the rule is quoted, and this checks what follows
            // it. The rule in between differs from row to row and is not compared.
            QVERIFY(import.notes[0].reason.endsWith(QStringLiteral(
                    "\" is not one a time zone has; its times in UTC are taken on this computer's clock")));
        }
    }

    // A series in a zone repeats on the zone's clock; its ends and exceptions in UTC are taken
    // there. A zone whose rules are not read leaves them as written: libical's own conversion
    // of the series' times worked out "FREQ=SECONDLY" without end.
    void repeatsInAZone_data()
    {
        // The games column holds the first games of a series and count the number of all of them,
        // so that a long series need not be written out.
        QTest::addColumn<QString>("daylight");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<int>("count");
        const QString last = QStringLiteral("FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU");
        const QString start = QStringLiteral("DTSTART;TZID=Custom/Zone:20260714T233000\n");
        // The series is at 23:30 in the zone, which is 20:30 UTC in summer. The exception on July
        // 21 matches the second game only when it is converted, leaving the 14th and the 28th.
        QTest::newRow("an exception in UTC")
                << last << start + "RRULE:FREQ=WEEKLY;COUNT=3\nEXDATE:20260721T203000Z"
                << QStringList {"07/14/26|Tigers|2|-1|-1|", "07/28/26|Tigers|2|-1|-1|"} << 2;
        // The end is exactly the start of the game on July 16, and that game still belongs to the
        // series. Read as 20:30 on the zone's clock, the end would come three hours before the
        // game and drop it.
        QTest::newRow("an end in UTC") << last << start + "RRULE:FREQ=DAILY;UNTIL=20260716T203000Z"
                                       << QStringList {"07/14/26|Tigers|2|-1|-1|",
                                                       "07/15/26|Tigers|2|-1|-1|",
                                                       "07/16/26|Tigers|2|-1|-1|"}
                                       << 3;
        // Here the exception says 23:30 with a Z and matches the game at 23:30 in the zone, since
        // neither is converted when the zone is not read.
        QTest::newRow("a zone not read, an exception as written")
                << "FREQ=SECONDLY" << start + "RRULE:FREQ=WEEKLY;COUNT=3\nEXDATE:20260721T233000Z"
                << QStringList {"07/14/26|Tigers|2|-1|-1|", "07/28/26|Tigers|2|-1|-1|"} << 2;
        // The series has no COUNT and no UNTIL, so the limit of 200 games is what ends it. The
        // exception names the same zone as the start and takes out the second day.
        QTest::newRow("a zone not read, every day for a year")
                << "FREQ=SECONDLY" << start + "RRULE:FREQ=DAILY\nEXDATE;TZID=Custom/Zone:20260715T233000"
                << QStringList {"07/14/26|Tigers|2|-1|-1|", "07/16/26|Tigers|2|-1|-1|"} << 200;
    }
    void repeatsInAZone()
    {
        QFETCH(QString, daylight);
        QFETCH(QString, series);
        QFETCH(QStringList, games);
        QFETCH(int, count);
        auto outcome = ReadIcsSchedule(Calendar({series + "\nSUMMARY:Lions vs Tigers"},
                                                ZoneWithRules(QStringLiteral("FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"),
                                                              daylight)),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        // The comparison covers as many games as the row lists; the count below covers the rest.
        QCOMPARE(GameTexts(import.season).mid(0, games.size()), games);
        QCOMPARE(import.season.NumGames, count);
        // A zone not read is one note for the whole series.
        QList<ImportNote> zoneNotes;
        for (const ImportNote &n : import.notes)
            if (n.reason.startsWith(QStringLiteral("the time zone \"Custom/Zone\"")))
                zoneNotes += n;
        // The rows whose zone is not read are those with this summer rule, so a row with another
        // rule of a refused form would need this condition widened.
        if (daylight == QStringLiteral("FREQ=SECONDLY")) {
            QCOMPARE(zoneNotes.size(), 1);
            QCOMPARE(zoneNotes[0].kind, ImportNote::Changed);
            // The one note stands for the whole series and counts its games, 2 in one row and 200
            // in the other. The kind is "changed", as the games are kept with their times as
            // written.
            QCOMPARE(zoneNotes[0].count, count);
        } else {
            QVERIFY(zoneNotes.isEmpty());
        }
    }

    // libical works out the changes of at most MaxIcsZoneRules rules: a ninth zone of two is not.
    void zonesPastTheRulesWorkedOut()
    {
        // Eight zones with two rules fill the 16 exactly, so the ninth is the first that does not
        // fit.
        QString zones;
        QStringList events;
        for (int z = 0; z < 9; ++z) {
            zones += Chicago(QStringLiteral("Zone/%1").arg(z));
            // Each zone is named by an event of its own, because the limit is on the zones in use.
            // The number in the opponent's name tells which zone a game came from.
            events += QStringLiteral("DTSTART;TZID=Zone/%1:20260714T203000\nSUMMARY:Lions vs T%1").arg(z);
        }
        // The order follows from the offsets: 20:30 in Chicago's summer time is 01:30 UTC on the
        // 15th, while Zone/8 is left at 20:30 on the 14th.
        auto outcome = ReadIcsSchedule(Calendar(events, zones), {QString(), QTimeZone::utc()});
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        QCOMPARE(import.season.NumGames, 9);
        // The ninth, its time taken as written, starts before the others.
        QCOMPARE(GameText(import.season, 1), QStringLiteral("07/14/26|T8|2|-1|-1|"));
        // Each on the day written for where it is played.
        for (int g = 2; g <= 9; ++g)
            QCOMPARE(GameText(import.season, g), QStringLiteral("07/14/26|T%1|2|-1|-1|").arg(g - 2));
        // The line is the BEGIN of the ninth event: three lines of header, nine zones of 17 lines
        // and eight events of 5 lines come before it, which gives 4 + 153 + 40 = 197.
        CHECK_NOTES(import.notes,
                    Notes {QStringLiteral("%1:changed:the time zone \"Zone/8\" of \"Lions vs T8\" is not read: the "
                                          "time zones in use have more than 16 rules")
                                   .arg(4 + 9 * 17 + 8 * 5)});
    }

    // The date an event is on, however far ahead: the ninth millennium's last day is a date
    // (libical takes no time past 3000), and a time far ahead takes its zone's offset from the
    // same day 400 years back as often as needed, where the calendar is the same (libical works
    // out no change past 2582, and works them all out again for every later time). The times in
    // UTC are on their day in the calendar's zone.
    void datesFarAhead_data()
    {
        // The start column holds the whole property with its parameters, because the rows differ
        // in whether they give a date, a time in UTC or one in a zone. The expected year has two
        // digits, so 2900 shows as 00 and 9999 as 99.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("date");
        QTest::newRow("9999-12-31, a date") << "DTSTART;VALUE=DATE:99991231"
                                            << "12/31/99";
        // In Chicago this is 17:30 on the same day, so the date is December 31 in the calendar's
        // zone as well.
        QTest::newRow("9999-12-31, in UTC") << "DTSTART:99991231T233000Z"
                                            << "12/31/99";
        // 05:30 in UTC is the day before in Chicago's winter time (23:30), the same day in its
        // summer time (00:30).
        QTest::newRow("2900, summer time") << "DTSTART:29000705T053000Z"
                                           << "07/05/00";
        // Together with the row before, this shows that the changes of the year are still
        // followed: the same time of day gives the same date in July and the date before it in
        // January. One step of 400 years leads to 2500.
        QTest::newRow("2900, winter time") << "DTSTART:29000111T053000Z"
                                           << "01/10/00";
        // From 9999 it takes 19 steps of 400 years to get below 2582, to the year 2399. The
        // weekdays agree because 400 years are 146,097 days, which is 20,871 whole weeks, so "the
        // second Sunday" falls on the same date.
        QTest::newRow("9999, summer time") << "DTSTART:99990705T053000Z"
                                           << "07/05/99";
        // A year within libical's own reach, as a measure for the rows above.
        QTest::newRow("2026, summer time") << "DTSTART:20260705T053000Z"
                                           << "07/05/26";
        // The game is in the evening in its own zone and already close to midnight in UTC, at
        // 23:30, so its date is that of the place.
        QTest::newRow("2026, in its own zone") << "DTSTART;TZID=America/Chicago:20260704T183000"
                                               << "07/04/26";
    }
    void datesFarAhead()
    {
        QFETCH(QString, start);
        QFETCH(QString, date);
        auto outcome = ReadIcsSchedule(Calendar({start + QStringLiteral("\nSUMMARY:Lions vs Tigers")},
                                                QStringLiteral("X-WR-TIMEZONE:America/Chicago\n") + Chicago()),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        QCOMPARE(GameTexts(import.season), Games({date + QStringLiteral("|Tigers|2|-1|-1|")}));
        CHECK_NOTES(import.notes, Notes {});
    }

    // 20,000 events far ahead in a zone, each in a later year: the zone's changes are worked out
    // once (each of them took libical a new working out before).
    void manyTimesFarAhead()
    {
        QStringList events;
        // The years run from 2600 to 8597 in steps of three. They keep four digits, which the form
        // of a date needs, and all of them lie past 2582.
        for (int i = 0; i < 2000; ++i)
            events += QStringLiteral("DTSTART;TZID=America/Chicago:%1T183000\nSUMMARY:Lions vs Tigers")
                              .arg(QString::number(2600 + i * 3) + QStringLiteral("0704"));
        auto outcome = ReadIcsSchedule(Calendar(events, Chicago()), {QStringLiteral("Lions"), QTimeZone::utc()});
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        // The season takes its 200 games from the start of the list, and the first of them is in
        // 2600, which shows as 00.
        QCOMPARE(import.season.NumGames, 200);
        QCOMPARE(import.season.GameDate[1], QStringLiteral("07/04/00"));
    }

    // A start that is no date or no time of day is left out with its reason, never moved to
    // the next day; a leap second stays on its day.
    void startsThatAreNone_data()
    {
        // An empty reason stands for a start that is good and has to be kept.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("reason");
        QTest::newRow("25:00") << "20260914T250000"
                               << "\"Lions vs Tigers\" starts at 25:00:00, which is no time of day";
        // The minute is what is wrong here. A second of 60 by itself is accepted, as the last row
        // shows with 23:59:60.
        QTest::newRow("23:60:60") << "20260914T236060"
                                  << "\"Lions vs Tigers\" starts at 23:60:60, which is no time of day";
        // The same time with a Z, so that the check is shown to come before any conversion, which
        // could carry 25:00 over to 01:00 of the next day.
        QTest::newRow("25:00 UTC") << "20260914T250000Z"
                                   << "\"Lions vs Tigers\" starts at 25:00:00, which is no time of day";
        QTest::newRow("February 30") << "20260230T190000"
                                     << "\"Lions vs Tigers\" starts on 2026-02-30, which is no date";
        // A date is read by position as four characters of year, two of month and two of day, so
        // the sign takes the place of a digit and the year becomes "-026".
        QTest::newRow("a year before the first") << "-0260914T190000"
                                                 << "\"Lions vs Tigers\" starts on -026-09-14, which is no date";
        QTest::newRow("a leap second") << "20261231T235960Z" << QString();
    }
    void startsThatAreNone()
    {
        QFETCH(QString, start);
        QFETCH(QString, reason);
        // The second game is good in all rows. Without it, leaving out the first would end the
        // import with "no game found" and there would be no notes to look at.
        auto outcome = ReadIcsSchedule(Calendar({Event(start, "Lions vs Tigers"),
                                                 Event("20270101T120000", "Lions vs Bears")}),
                                       {QStringLiteral("Lions"), QTimeZone::utc()});
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        if (reason.isEmpty()) {
            // The leap second has to stay on December 31, 2026; carried over by one second, it
            // would be midnight of January 1.
            QCOMPARE(GameTexts(import.season), Games({"12/31/26|Tigers|2|-1|-1|", "01/01/27|Bears|2|-1|-1|"}));
            CHECK_NOTES(import.notes, Notes {});
        } else {
            QCOMPARE(GameTexts(import.season), Games({"01/01/27|Bears|2|-1|-1|"}));
            CHECK_NOTES(import.notes, Notes {"4:skipped:" + reason});
        }
    }

    // Events left out are listed up to a bound and counted past it.
    void listsTheFirstEventsLeftOutAndCountsTheRest()
    {
        // The one game comes first, so that the import has something to return, and it moves the
        // events left out down by one place.
        QStringList events {Event("20260914T190000", "Lions vs Tigers")};
        for (int i = 0; i < MaxListedNotes + 500; ++i)
            events += Event("20260915T190000", "Practice");
        auto outcome = ReadIcsSchedule(Calendar(events), {QStringLiteral("Lions"), QTimeZone::utc()});
        const ScheduleImport &import = std::get<ScheduleImport>(outcome);
        // There is one note for each event that is listed and a last one for the rest, hence the 1
        // added here.
        QCOMPARE(import.notes.size(), qsizetype(MaxListedNotes + 1));
        QCOMPARE(import.notes.last().count, 500);
        // The closing note stands on the line of the first event it covers. The game is event 0
        // and the listed ones are events 1 to MaxListedNotes, so that is event MaxListedNotes + 1.
        QCOMPARE(import.notes.last().line, 4 + 5 * (MaxListedNotes + 1));
        QCOMPARE(import.notes.last().reason, QStringLiteral("500 more events are left out, not listed one by one"));
        QCOMPARE(import.skippedCount(), MaxListedNotes + 500);
    }

    // A stop asked for from another thread ends the import with "Import cancelled.".
    void stopsWhenAskedTo()
    {
        // First the simple case: the stop has been asked for before the import is called, so the
        // result does not hang on timing.
        std::stop_source before;
        before.request_stop();
        auto outcome = ReadIcsSchedule(Calendar({Event("20260914T190000", "Lions vs Tigers")}), {}, before.get_token());
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        QCOMPARE(std::get<ImportError>(outcome).description, QStringLiteral("Import cancelled."));

        // The events number below 20,000, and their long descriptions are not counted against the
        // bounds. No bound is passed, so the error can come from nothing but the stop.
        QStringList events;
        for (int i = 0; i < 19000; ++i)
            events += Event("20260914T190000", "Lions vs Tigers") + QStringLiteral("\nDESCRIPTION:")
                    + QString(2000, u'd');
        const QByteArray large = Calendar(events);
        // The result and the text are declared before the thread that uses them, so they outlive
        // it even if the test leaves early and the thread's destructor has to wait for it.
        ImportOutcome during;
        // A std::jthread hands its own stop token to a function that takes one as its first
        // parameter, and request_stop below acts on that same token. A stop asked for before the
        // thread gets going is not lost, as the token stays in that state.
        std::jthread reader([&](const std::stop_token &stop) { during = ReadIcsSchedule(large, {}, stop); });
        reader.request_stop();
        // The other thread writes the result, so it may be read here only after the join.
        reader.join();
        QVERIFY(std::holds_alternative<ImportError>(during));
        QCOMPARE(std::get<ImportError>(during).description, QStringLiteral("Import cancelled."));
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("words");
        // Empty lines before the first text are passed over but still counted, so the line named
        // is 2.
        QTest::newRow("not a calendar") << QByteArray("\r\nDate,Opponent\r\n") << 2
                                        << "line 2: not an iCalendar file: it begins with \"Date,Opponent\"";
        QTest::newRow("empty") << QByteArray() << 1 << "line 1: not an iCalendar file";
        QTest::newRow("no events") << Calendar({}) << 0 << "no game found: the calendar holds no events";
        QTest::newRow("no games") << Calendar(
                {Event("20260901T170000", "Practice"), Event("20260902T170000", "Picnic")})
                                  << 0 << "no game found: none of the 2 events is a game";
        // The length is given because a QByteArray made from the literal alone would end before
        // the NUL. It is 15 characters, CR, LF, the X and the NUL: 19 bytes.
        QTest::newRow("a NUL byte") << QByteArray("BEGIN:VCALENDAR\r\nX\0", 19) << 2
                                    << "line 2: the file holds a NUL byte";
    }

    void refuses()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, line);
        QFETCH(QString, words);
        auto outcome = ReadIcsSchedule(input);
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        const ImportError &e = std::get<ImportError>(outcome);
        QCOMPARE(e.line, line);
        QVERIFY2(e.description.contains(words), qPrintable(e.description));
    }
};

// The tests need no application object, so this form of main does not make one. The .moc file has
// to be included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_APPLESS_MAIN(TestIcsImport)
#include "test_ics_import.moc"
