// Schedules and game lists from CSV: what each kind of file gives, and the files that give
// nothing.
#include "ImportChecks.h"
#include "exchange/CsvReader.h"
#include "exchange/CsvRecords.h"
#include "exchange/ImportText.h"
#include "exchange/ScheduleFile.h"

#include <thread>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Games = QStringList;
using Notes = QStringList;

class TestCsvImport : public QObject
{
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Games>("games");
        QTest::addColumn<bool>("ties");
        QTest::addColumn<Notes>("notes");

        // The export's own header: texts exactly as they stand.
        QTest::newRow("export header") << QByteArray(
                "\xEF\xBB\xBFGame,Date,Opponent,Home/Away,Us,Them,Result,Record,Note\r\n"
                "1,9/14/96,\"Lions   \",Home,21,14,W,1-0,\r\n"
                "2,,Bears,Away,,,,1-0,\"rain, late\"\r\n")
                                       << Games {"9/14/96|Lions|2|21|14|", "|Bears|1|-1|-1|rain, late"} << false
                                       << Notes {};
        // Even so no longer than a team file holds: the season must save and open again.
        QTest::newRow("export header, texts past a team file's bound")
                << QByteArray("Game,Date,Opponent,Home/Away,Us,Them,Result,Record,Note\r\n1," + QByteArray(256, '9')
                              + ',' + QByteArray(300, 'x') + ",Home,1,0,W,1-0," + QByteArray(255, 'n') + "\r\n")
                << Games {QString(255, u'9') + "|" + QString(255, u'x') + "|2|1|0|" + QString(255, u'n')} << false
                << Notes {"2:changed:cut to 255 characters", "2:changed:cut to 255 characters"};
        QTest::newRow("aliases Opp H/A For Against Notes")
                << QByteArray("Date,Opp,H/A,For,Against,Notes\n09/14/26,Tigers,H,21,14,opener\n"
                              "09/21/26,Bears,A,3,10,\n")
                << Games {"09/14/26|Tigers|2|21|14|opener", "09/21/26|Bears|1|3|10|"} << false << Notes {};
        QTest::newRow("any order and case, PF PA Comment")
                << QByteArray("comment,PA,OPPONENT,pf,DATE,home/away\nwet,7,Tigers,10,09/14/26,away\n")
                << Games {"09/14/26|Tigers|1|10|7|wet"} << false << Notes {};
        QTest::newRow("one Score column")
                << QByteArray("Date,Opponent,Score\n09/14/26,Tigers,21-14\n09/21/26,Bears,W 3 - 0\n"
                              "09/28/26,Wolves,\n10/05/26,Owls,L\n")
                << Games {"09/14/26|Tigers|0|21|14|",
                          "09/21/26|Bears|0|3|0|",
                          "09/28/26|Wolves|0|-1|-1|",
                          "10/05/26|Owls|0|-1|-1|"}
                << false << Notes {"5:changed:score \"L\" is not two scores"};
        QTest::newRow("Location with vs and @, venues left blank")
                << QByteArray("Date,Opponent,Location\n09/14/26,Tigers,vs\n09/21/26,Bears,@\n"
                              "09/28/26,Wolves,Central Park\n")
                << Games {"09/14/26|Tigers|2|-1|-1|", "09/21/26|Bears|1|-1|-1|", "09/28/26|Wolves|0|-1|-1|"} << false
                << Notes {};
        QTest::newRow("home/away on the opponent")
                << QByteArray("Date,Opponent\n09/14/26,@ Tigers\n09/21/26,at Bears\n09/28/26,vs Wolves\n"
                              "10/05/26,vs. Owls\n10/12/26,Atlanta\n")
                << Games {"09/14/26|Tigers|1|-1|-1|",
                          "09/21/26|Bears|1|-1|-1|",
                          "09/28/26|Wolves|2|-1|-1|",
                          "10/05/26|Owls|2|-1|-1|",
                          "10/12/26|Atlanta|0|-1|-1|"}
                << false << Notes {};
        QTest::newRow("a bad home/away and a bad score")
                << QByteArray("Date,Opponent,Home/Away,Us,Them\n09/14/26,Tigers,Neutral site,abc,1000\n")
                << Games {"09/14/26|Tigers|0|-1|-1|"} << false
                << Notes {"2:changed:home/away \"Neutral site\" is neither",
                          "2:changed:our score \"abc\"",
                          "2:changed:their score \"1000\""};
        QTest::newRow("semicolons") << QByteArray("Date;Opponent;Us;Them\n14.09.2026;Tigers;2;2\n")
                                    << Games {"09/14/26|Tigers|0|2|2|"} << true << Notes {};
        QTest::newRow("tabs") << QByteArray("Date\tOpponent\tUs\tThem\n2026-09-14\tTigers, Jr.\t1\t0\n")
                              << Games {"09/14/26|Tigers, Jr.|0|1|0|"} << false << Notes {};
        QTest::newRow("sep= line") << QByteArray("sep=;\r\nDate;Opponent\r\n09/14/26;Tigers, Jr.\r\n")
                                   << Games {"09/14/26|Tigers, Jr.|0|-1|-1|"} << false << Notes {};
        QTest::newRow("quoting: separators, quotes, line breaks, blanks before a quote")
                << QByteArray("Date,Opponent,Note\n09/14/26,\"Tigers, Jr.\",\"said \"\"go\"\"\"\n"
                              "09/21/26, \"Bears\",\"two\r\nlines\"\n09/28/26,Wolves,last\n")
                << Games {"09/14/26|Tigers, Jr.|0|-1|-1|said 'go'",
                          "09/21/26|Bears|0|-1|-1|two lines",
                          "09/28/26|Wolves|0|-1|-1|last"}
                << false
                << Notes {"2:changed:a team file cannot hold a double quote",
                          "3:changed:a team file cannot hold a line break"};
        QTest::newRow("date forms") << QByteArray("Date,Opponent\n2026-09-14,A\n9/14/2026,B\n09/14/26,C\n9/4/26,D\n"
                                                  "2026-09-14T19:00:00,E\n9/14/2026 7:00 PM,F\n14.9.2026,G\n")
                                    << Games {"09/04/26|D|0|-1|-1|",
                                              "09/14/26|A|0|-1|-1|",
                                              "09/14/26|B|0|-1|-1|",
                                              "09/14/26|C|0|-1|-1|",
                                              "09/14/26|E|0|-1|-1|",
                                              "09/14/26|F|0|-1|-1|",
                                              "09/14/26|G|0|-1|-1|"}
                                    << false << Notes {};
        QTest::newRow("day-first when a day above 12 shows it")
                << QByteArray("Date,Opponent\n03/10/2026,A\n14/09/2026,B\n")
                << Games {"09/14/26|B|0|-1|-1|", "10/03/26|A|0|-1|-1|"} << false << Notes {};
        QTest::newRow("ISO dates show no order, a day above 12 among them does")
                << QByteArray("Date,Opponent\n2026-03-10,A\n03/10/2026,B\n20260311,C\n14/09/2026,D\n")
                << Games {"03/10/26|A|0|-1|-1|", "03/11/26|C|0|-1|-1|", "09/14/26|D|0|-1|-1|", "10/03/26|B|0|-1|-1|"}
                << false << Notes {};
        QTest::newRow("month-first when both show")
                << QByteArray("Date,Opponent\n09/14/2026,A\n14/09/2026,B\n")
                << Games {"09/14/26|A|0|-1|-1|", "14/09/20|B|0|-1|-1|"} << false
                << Notes {"3:changed:date \"14/09/2026\" is not a date this reader knows; kept cut to 8 characters"};
        QTest::newRow("rows of sums and remarks")
                << QByteArray("Date,Opponent,Us,Them\n09/14/26,A,1,0\nTotals,,1,0\n,,1,0\nTBD,B,,\n")
                << Games {"09/14/26|A|0|1|0|", "||0|1|0|", "TBD|B|0|-1|-1|"} << false
                << Notes {"3:skipped:not a game: it names no opponent, and \"Totals\" is no date",
                          "5:changed:date \"TBD\" is not a date this reader knows"};
        QTest::newRow("other date texts kept, cut and reported")
                << QByteArray("Date,Opponent\nTBD,A\nSeptember 14,B\n02/30/26,C\n,D\n")
                << Games {"TBD|A|0|-1|-1|", "Septembe|B|0|-1|-1|", "02/30/26|C|0|-1|-1|", "|D|0|-1|-1|"} << false
                << Notes {"2:changed:date \"TBD\" is not a date this reader knows; kept as it stands",
                          "3:changed:kept cut to 8 characters, \"Septembe\"",
                          "4:changed:date \"02/30/26\""};
        QTest::newRow("without a header, in the export's columns")
                << QByteArray("1,09/14/26,Tigers,Home,21,14,W,1-0,opener\n2,09/21/26,Bears,Away,7,7,T,1-0-1,\n")
                << Games {"09/14/26|Tigers|2|21|14|opener", "09/21/26|Bears|1|7|7|"} << true << Notes {};
        QTest::newRow("a game row whose note is Note") << QByteArray("1,09/14/26,Tigers,Home,21,14,W,1-0,Note\n")
                                                       << Games {"09/14/26|Tigers|2|21|14|Note"} << false << Notes {};
        QTest::newRow("rows that are not games, columns not read")
                << QByteArray("Game,Date,Opponent,Time,Us,Them\n1,09/14/26,Tigers,7pm,21,14\n,,,,,\n"
                              "Totals,,,,21,14\n")
                << Games {"09/14/26|Tigers|0|21|14|"} << false
                << Notes {"1:remark:1 column not read: Time", "4:skipped:not a game: its game number is \"Totals\""};
        QTest::newRow("texts fitted to the editor's lengths")
                << QByteArray("Date,Opponent,Note\n09/14/26,The Very Long Team Name Tigers,"
                              "a note that is much longer than thirty-five letters\n")
                << Games {"09/14/26|The Very Long Team|0|-1|-1|a note that is much longer than thi"} << false
                << Notes {"2:changed:opponent \"The Very Long Team Name Tigers\" became \"The Very Long Team\": "
                          "cut to 18",
                          "2:changed:cut to 35 characters"};
        QTest::newRow("letters outside Windows-1252")
                << QByteArray("Date,Opponent,Note\n09/14/26,\xC5\x81\xC3\xB3\x64\xC5\xBA,\xF0\x9F\x8F\x88 Go\n")
                << Games {"09/14/26|Lódz|0|-1|-1|? Go"} << false
                << Notes {"2:changed:cannot hold \"Ł\", \"ź\"", "2:changed:cannot hold \"\U0001F3C8\""};
        QTest::newRow("a control character")
                << QByteArray("Date,Opponent\n09/14/26,Ti\x01gers\n") << Games {"09/14/26|Ti gers|0|-1|-1|"} << false
                << Notes {"2:changed:a control character"};
        QTest::newRow("Windows-1252 bytes")
                << QByteArray("Date,Opponent\n09/14/26,M\xFCnchen \x80\n") << Games {"09/14/26|München €|0|-1|-1|"}
                << false << Notes {"0:remark:read as Windows-1252"};
        QTest::newRow("UTF-16 with its byte-order mark")
                << QByteArray("\xFF\xFE"
                              "D\0a\0t\0e\0\t\0O\0p\0p\0\n\0"
                              "9\0/\0"
                              "1\0"
                              "4\0/\0"
                              "2\0"
                              "6\0\t\0\xFC\0\n\0",
                              2 + 2 * 18)
                << Games {"09/14/26|ü|0|-1|-1|"} << false << Notes {"0:remark:read as UTF-16"};
        QTest::newRow("a draw means ties") << QByteArray("Date,Opponent,Us,Them\n09/14/26,A,7,7\n")
                                           << Games {"09/14/26|A|0|7|7|"} << true << Notes {};
        QTest::newRow("a T result means ties") << QByteArray("Date,Opponent,Result\n09/14/26,A,T\n")
                                               << Games {"09/14/26|A|0|-1|-1|"} << true << Notes {};
        QTest::newRow("W-L records say ties are not tracked, a draw or not")
                << QByteArray("Date,Opponent,Us,Them,Result,Record\n09/14/26,A,7,7,W,1-0\n")
                << Games {"09/14/26|A|0|7|7|"} << false << Notes {};
        QTest::newRow("W-L-T records say they are")
                << QByteArray("Date,Opponent,Us,Them,Record\n09/14/26,A,7,3,1-0-0\n") << Games {"09/14/26|A|0|7|3|"}
                << true << Notes {};
        QTest::newRow("cells guarded against running as formulas")
                << QByteArray("Date,Opponent,Note\n09/14/26,'=HYPERLINK(1),'+go\n09/21/26, '@Bears ,'-3\n")
                << Games {"09/14/26|=HYPERLINK(1)|0|-1|-1|+go", "09/21/26|Bears|1|-1|-1|'-3"} << false << Notes {};
        QTest::newRow("line numbers count the line breaks in quotes")
                << QByteArray("Date,Opponent,Note\r\n09/14/26,A,\"one\r\ntwo\"\r\n\r\n09/21/26,B\"x\",\r\n")
                << Games {"09/14/26|A|0|-1|-1|one two", "09/21/26|B'x'|0|-1|-1|"} << false
                << Notes {"2:changed:line break", "5:changed:double quote"};
    }

    void reads()
    {
        QFETCH(QByteArray, input);
        QFETCH(Games, games);
        QFETCH(bool, ties);
        QFETCH(Notes, notes);
        auto outcome = ReadCsvSchedule(input);
        if (auto *e = std::get_if<ImportError>(&outcome))
            QFAIL(qPrintable(e->description));
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        QCOMPARE(GameTexts(read.season), games);
        QCOMPARE(read.tiesInFile, ties);
        QCOMPARE(read.season.TrackTies, ties ? 1 : 0);
        CHECK_NOTES(read.notes, notes);
        QVERIFY(read.teamName.isEmpty());
    }

    // A schedule from elsewhere is stored as the editor stores a typed one: the opponent padded
    // to 18 characters, the last played game found.
    void storesAsTheEditorDoes()
    {
        auto outcome
                = ReadCsvSchedule("Date,Opponent,Us,Them\n09/14/26,Tigers,1,0\n09/21/26,Bears,,\n09/28/26,Owls,3,2\n"
                                  "10/05/26,Wolves,,\n");
        const Season &s = std::get<ScheduleImport>(outcome).season;
        QCOMPARE(s.Opponent[1], QStringLiteral("Tigers            "));
        QCOMPARE(s.LastResultGame, 3);
        QCOMPARE(s.NumGames, 4);
    }

    void takesTheFirst200Games()
    {
        QByteArray csv("Date,Opponent,Us,Them\n");
        for (int i = 1; i <= 230; ++i)
            csv += "09/14/26,Team " + QByteArray::number(i) + ",1,0\n";
        auto outcome = ReadCsvSchedule(csv);
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        QCOMPARE(read.season.NumGames, 200);
        QCOMPARE(read.season.Opponent[200].trimmed(), QStringLiteral("Team 200"));
        CHECK_NOTES(read.notes, Notes {"202:skipped:30 more games are not taken: a season holds 200 games"});
        QCOMPARE(read.skippedCount(), 30);
        QCOMPARE(read.notes[0].count, 30);
    }

    // Rows left out are listed up to a bound and counted past it, so a file of a million of
    // them costs no more than one of a thousand; every one is still counted.
    void listsTheFirstRowsLeftOutAndCountsTheRest()
    {
        QByteArray csv("Date,Opponent,Us,Them\n09/14/26,Tigers,1,0\n");
        for (int i = 0; i < MaxListedNotes + 500; ++i)
            csv += "Totals,,1,0\n";
        auto outcome = ReadCsvSchedule(csv);
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        QCOMPARE(read.season.NumGames, 1);
        QCOMPARE(read.notes.size(), qsizetype(MaxListedNotes + 1));
        QCOMPARE(read.notes.last().line, MaxListedNotes + 3);
        QCOMPARE(read.notes.last().count, 500);
        QCOMPARE(read.notes.last().reason, QStringLiteral("500 more rows are left out, not listed one by one"));
        QCOMPARE(read.skippedCount(), MaxListedNotes + 500);
    }

    // The text is split a piece at a time: wherever the pieces end (inside a quoted field,
    // between the CR and the LF of a line end, between two quotes of a doubled one), the
    // records are those of the whole text.
    void splitsTheSameWhereverThePiecesEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("skipLines");
        QTest::newRow("quotes, doubled quotes, line breaks")
                << "Date,Opponent,Note\r\n09/14/26,\"Tigers, Jr.\",\"said \"\"go\"\"\"\r\n"
                   "09/21/26, \"Bears\",\"two\r\nlines\"\r\n\r\n09/28/26,B\"x\"y,last"
                << "," << 0;
        QTest::newRow("CR and LF line ends, blank lines, text after a quote")
                << "a;b\r\rc;\"d\"e;f\n\n;\r\n\"\"\"\";x\r"
                << ";" << 0;
        QTest::newRow("a sep= line and tabs") << "sep=\t\r\na\tb\r\n\"c\td\"\te\r\n"
                                              << "\t" << 1;
        QTest::newRow("ends inside a record") << "a,b\nc,\"d\"\"\""
                                              << "," << 0;
        // Found by the fuzzer: text after an empty quoted field, split a character at a time.
        QTest::newRow("text after an empty quoted field") << "3\";1\r\"\"44\n5,6"
                                                          << "," << 0;
    }
    void splitsTheSameWhereverThePiecesEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(int, skipLines);
        auto split = [&](qsizetype pieceSize) {
            QStringList records;
            CsvSplitter splitter(separator[0], skipLines);
            const CsvSplitter::Take take = [&](const CsvRecordView &r) {
                QStringList fields;
                for (QStringView f : r.fields)
                    fields += f.toString();
                records += QString::number(r.line) + u':' + fields.join(u'|');
                return true;
            };
            for (qsizetype at = 0; at < text.size(); at += pieceSize)
                splitter.feed(text.mid(at, pieceSize), take);
            if (splitter.finish(take))
                records += QStringLiteral("error");
            return records;
        };
        const QStringList whole = split(text.size());
        QVERIFY(whole.size() >= 2);
        for (qsizetype size = 1; size < text.size(); ++size)
            QCOMPARE(split(size), whole);
    }

    void keepsTheFirstFieldsOfAVeryLongLine()
    {
        const QString text
                = QStringLiteral("Date,Opponent") + QString(100000, u',') + QStringLiteral("\n09/14/26,Tigers\n");
        QList<qsizetype> counts;
        QList<qsizetype> kept;
        CsvSplitter splitter(u',', 0);
        const CsvSplitter::Take take = [&](const CsvRecordView &r) {
            counts += r.fieldCount;
            kept += r.fields.size();
            return true;
        };
        for (qsizetype at = 0; at < text.size(); at += 4096)
            splitter.feed(text.mid(at, 4096), take);
        QVERIFY(!splitter.finish(take));
        QCOMPARE(counts, QList<qsizetype>({100002, 2}));
        QCOMPARE(kept, QList<qsizetype>({MaxCsvFields, 2}));
        auto outcome = ReadCsvSchedule(text.toUtf8());
        const ScheduleImport &read = std::get<ScheduleImport>(outcome);
        CHECK_NOTES(read.notes, Notes {"1:remark:the header row has 100002 columns; those past the first 1024"});
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("words");
        QTest::newRow("empty") << QByteArray() << 0 << "no game found: the file is empty";
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << 0 << "no game found: the file is empty";
        QTest::newRow("a header only") << QByteArray("Date,Opponent\r\n") << 0 << "has a header row but no game rows";
        QTest::newRow("not a schedule") << QByteArray("Dear coach,\nthe bus leaves at 6.\n") << 0
                                        << "no header row naming its columns";
        QTest::newRow("a NUL byte") << QByteArray("Date,Opponent\n09/14/26,A\nx\0y\n", 27) << 3
                                    << "line 3: the file holds a NUL byte, so it is not a text file";
        QTest::newRow("a quote never closed")
                << QByteArray("Date,Opponent,Note\n09/14/26,A,\n09/21/26,B,\"rain\n09/28/26,C,\n") << 3
                << "line 3: a quoted field begins here and is never closed";
        QTest::newRow("UTF-16 with a NUL") << QByteArray("\xFF\xFE"
                                                         "D\0\n\0\0\0",
                                                         8)
                                           << 2 << "line 2: the file holds a NUL character";
    }

    void refuses()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, line);
        QFETCH(QString, words);
        auto outcome = ReadCsvSchedule(input);
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        const ImportError &e = std::get<ImportError>(outcome);
        QCOMPARE(e.line, line);
        QVERIFY2(e.description.contains(words), qPrintable(e.description));
    }

    void detectsTheSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << "a,b,c\nd;e"
                               << ",";
        QTest::newRow("semicolon") << "a;b;c,d\n"
                                   << ";";
        QTest::newRow("tab") << "a\tb\tc\n"
                             << "\t";
        QTest::newRow("quoted separators do not count") << "\"a;b;c\",d\n"
                                                        << ",";
        QTest::newRow("after blank lines") << "\n\na;b\n"
                                           << ";";
        QTest::newRow("one column") << "Opponent\nTigers\n"
                                    << ",";
        QTest::newRow("named") << "sep=\t\na,b\n"
                               << "\t";
    }

    void detectsTheSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QCOMPARE(QString(DetectCsvSeparator(text)), separator);
    }

    // A file in /proc says it is empty and never ends: the window's reading of the whole file
    // stops past the largest schedule, and the reading a block at a time at its first block.
    void anEndlessFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("endless.csv"));
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path));
        auto bytes = ReadScheduleBytes(path);
        QVERIFY(std::holds_alternative<ImportError>(bytes));
        QCOMPARE(std::get<ImportError>(bytes).description,
                 path
                         + QStringLiteral(": the file holds more than %1 bytes, too large to be a schedule")
                                   .arg(MaxScheduleFileSize));
        auto outcome = ReadScheduleFile(path);
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        QVERIFY(std::get<ImportError>(outcome).description.contains(QStringLiteral("holds a NUL byte")));
    }

    // The bytes are decoded a block of 64 kB at a time: a character whose bytes the end of a
    // block cuts is decoded whole, and the file stays UTF-8.
    void aCharacterCutByABlockIsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("two bytes") << QStringLiteral("Müller");
        QTest::newRow("three bytes") << QStringLiteral("€uro");
        QTest::newRow("four bytes") << QStringLiteral("Go \U0001F3C8");
    }
    void aCharacterCutByABlockIsWhole()
    {
        QFETCH(QString, name);
        const QByteArray utf8 = name.toUtf8();
        for (int shift = 0; shift < 8; ++shift) {
            QByteArray csv("Date,Opponent,Note\n09/13/26,A,");
            const QByteArray head = "\n09/14/26,";
            csv += QByteArray(64 * 1024 - csv.size() - head.size() - 4 + shift, 'n') + head;
            csv += utf8 + "\n";
            auto outcome = ReadCsvSchedule(csv);
            const ScheduleImport &read = std::get<ScheduleImport>(outcome);
            QCOMPARE(read.season.NumGames, 2);
            QString replaced;
            QCOMPARE(read.season.Opponent[2].trimmed(), FitForTeamFile(name, &replaced).left(18));
            for (const ImportNote &note : read.notes)
                QVERIFY2(note.kind != ImportNote::Remark, qPrintable(note.reason));
        }
    }

    // A stop asked for from another thread (the window's Cancel) ends the import with
    // "Import cancelled.", whether asked before the reading or during it.
    void stopsWhenAskedTo()
    {
        std::stop_source before;
        before.request_stop();
        auto outcome = ReadCsvSchedule(QByteArray("Date,Opponent\n09/14/26,Tigers\n"), before.get_token());
        QVERIFY(std::holds_alternative<ImportError>(outcome));
        QCOMPARE(std::get<ImportError>(outcome).description, QStringLiteral("Import cancelled."));

        QByteArray large("Date,Opponent,Note\n");
        while (large.size() < MaxScheduleFileSize - 64)
            large += "09/14/26,Tigers,a note of some length for the row\n";
        ImportOutcome during;
        std::jthread reader([&](const std::stop_token &stop) { during = ReadCsvSchedule(large, stop); });
        reader.request_stop();
        reader.join();
        QVERIFY(std::holds_alternative<ImportError>(during));
        QCOMPARE(std::get<ImportError>(during).description, QStringLiteral("Import cancelled."));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(large) == large.size());
        file.close();
        auto fromFile = ReadScheduleFile(path, {}, before.get_token());
        QVERIFY(std::holds_alternative<ImportError>(fromFile));
        QCOMPARE(std::get<ImportError>(fromFile).description, QStringLiteral("Import cancelled."));
    }

    // Which reader a file goes to: the name, and a calendar's first line whatever the name.
    void choosesTheReader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("calendar");
        QTest::newRow(".csv") << "a/b.csv" << QByteArray("Date,Opponent\n") << false;
        QTest::newRow(".txt") << "b.txt" << QByteArray("Date\tOpponent\n") << false;
        QTest::newRow(".ics") << "b.ICS" << QByteArray("Date,Opponent\n") << true;
        QTest::newRow(".ical") << "b.ical" << QByteArray() << true;
        QTest::newRow("a calendar named .txt")
                << "feed.txt" << QByteArray("\xEF\xBB\xBF\r\nbegin:vcalendar\r\n") << true;
        QTest::newRow("no extension") << "feed" << QByteArray("BEGIN:VCALENDAR") << true;
    }

    void choosesTheReader()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, start);
        QFETCH(bool, calendar);
        QCOMPARE(ScheduleFormatOf(path, start) == ScheduleFormat::ICalendar, calendar);
    }
};

QTEST_APPLESS_MAIN(TestCsvImport)
#include "test_csv_import.moc"
