#include "exchange/CsvReader.h"

#include "exchange/CsvCells.h"
#include "exchange/CsvColumns.h"
#include "exchange/CsvRecords.h"
#include "exchange/CsvWriter.h"
#include "exchange/DateText.h"
#include "exchange/GameDrafts.h"
#include "exchange/ImportText.h"
#include "exchange/ResultText.h"
#include "exchange/ScheduleText.h"
#include "exchange/TeamChoice.h"
#include "season/TeamFile.h"

#include <functional>
#include <optional>

namespace {

// The export's own header, written by WriteGameListCsv.
bool IsExportHeader(const QList<QString> &fields)
{
    if (fields.size() != qsizetype(std::size(GameListCsvColumns)))
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i] != QLatin1String(GameListCsvColumns[i]))
            return false;
    return true;
}

// How the file says ties were counted.
struct TieEvidence
{
    bool draw = false; // equal scores, or a result T or D
    bool records = false; // a Record column with numbers in it
    bool threePartRecords = false; // ... counting ties (W-L-T)
    bool tracked() const { return records ? threePartRecords : draw; }
};

// Rows of one kind left out: the first lines, and how many in all.
struct Lines
{
    static constexpr qsizetype Listed = 10;
    QList<int> first;
    int count = 0;
    void add(int line)
    {
        if (first.size() < Listed)
            first += line;
        ++count;
    }
    // "lines 2, 3, 5 and 12 more"
    QString text() const
    {
        QStringList shown;
        for (int line : first)
            shown += QString::number(line);
        QString text
                = (count == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + shown.join(QStringLiteral(", "));
        if (count > first.size())
            text += QStringLiteral(" and %1 more").arg(count - first.size());
        return text;
    }
};

QString Names(const QStringList &names)
{
    constexpr qsizetype Listed = 10;
    QString text = names.mid(0, Listed).join(QStringLiteral(", "));
    if (names.size() > Listed)
        text += QStringLiteral(", …");
    return text;
}

QList<QString> Texts(const CsvRecordView &record)
{
    QList<QString> texts;
    texts.reserve(record.fields.size());
    for (const QStringView f : record.fields)
        texts += WithoutFormulaGuard(f).toString();
    return texts;
}

class CsvImport
{
public:
    CsvImport(const ImportOptions &options, const std::stop_token &stop)
        : m_options(options)
        , m_stop(stop)
    { }

    ImportOutcome run(ScheduleTextReader &text);

private:
    bool pass(ScheduleTextReader &text, const std::function<bool(const CsvRecordView &)> &take);
    std::optional<ImportError> mapColumns(ScheduleTextReader &text);
    bool scan(ScheduleTextReader &text);
    std::optional<ImportError> chooseTeam();
    bool take(const CsvRecordView &record);
    std::optional<GameDraft> draftOf(const RowCells &cells, int line);
    QString dateOf(const RowCells &cells, int line, qint64 &order);
    std::int16_t scoreOf(QStringView text, const char *which, int line);
    int yearOf(const RowCells &cells, int month) const;
    // A row left out: listed up to MaxListedNotes such rows, counted beyond them.
    template<typename Reason>
    void skip(int line, Reason reason);

    const ImportOptions &m_options;
    std::stop_token m_stop;
    bool m_cancelled = false;
    std::optional<ImportError> m_failure;
    ScheduleImport m_out;
    QChar m_separator;
    int m_hintLines = 0;
    CsvColumnMap m_map {};
    bool m_header = false;
    int m_dataLine = 0; // the first record after the header
    bool m_exact = false;
    bool m_bothTeams = false;
    bool m_teamColumn = false;
    QString m_ours; // our team's key, in files that name it
    DayOrder m_order = DayOrder::MonthFirst;
    DayOrderEvidence m_evidence;
    TeamTally m_tally;
    TieEvidence m_ties;
    qint64 m_lastOrder = 0; // the last date's order: rows without a date stay after it
    int m_resultCells = 0;
    int m_resultScores = 0;
    int m_scored = 0; // rows with a score
    int m_scoredLettered = 0; // ... and a W, L, T or D result
    // The reading of the rows.
    bool m_resultsTell = false;
    bool m_anyRow = false;
    QList<GameDraft> m_games;
    Lines m_otherTeams;
    Lines m_bothSides;
    ImportNote m_beyond {0, ImportNote::Skipped, 0, QString()};
    int m_listedSkips = 0;
    ImportNote m_unlisted {0, ImportNote::Skipped, 0, QString()};
};

template<typename Reason>
void CsvImport::skip(int line, Reason reason)
{
    if (m_listedSkips < MaxListedNotes) {
        ++m_listedSkips;
        m_out.notes.append({line, ImportNote::Skipped, 1, reason()});
        return;
    }
    if (m_unlisted.count == 0)
        m_unlisted.line = line;
    ++m_unlisted.count;
}

bool CsvImport::pass(ScheduleTextReader &text, const std::function<bool(const CsvRecordView &)> &take)
{
    text.rewind();
    CsvSplitter splitter(m_separator, m_hintLines);
    bool enough = false;
    const CsvSplitter::Take each = [&](const CsvRecordView &record) {
        if (m_stop.stop_requested()) {
            m_cancelled = true;
            return false;
        }
        if (!take(record)) {
            enough = true;
            return false;
        }
        return true;
    };
    QString piece;
    while (text.next(piece)) {
        if (m_stop.stop_requested()) {
            m_cancelled = true;
            return false;
        }
        if (!splitter.feed(piece, each))
            return enough;
    }
    if (text.failure()) {
        m_failure = *text.failure();
        return false;
    }
    if (auto error = splitter.finish(each)) {
        m_failure = *error;
        return false;
    }
    return !m_cancelled;
}

std::optional<ImportError> CsvImport::mapColumns(ScheduleTextReader &text)
{
    std::optional<CsvRow> first;
    QList<CsvRow> sample;
    qsizetype firstFields = 0;
    // The header row, or without one the first rows, which tell the layout.
    const bool read = pass(text, [&](const CsvRecordView &record) {
        if (!first) {
            first = CsvRow {record.line, Texts(record)};
            firstFields = record.fieldCount;
            m_header = IsCsvHeader(first->fields);
            if (m_header)
                return false;
        }
        sample.append({record.line, Texts(record)});
        return sample.size() < 50;
    });
    if (!read && (m_cancelled || m_failure))
        return m_cancelled ? ImportCancelled() : *m_failure;
    if (!first)
        return ImportError {0, QStringLiteral("no game found: the file is empty")};
    if (m_header) {
        m_exact = IsExportHeader(first->fields);
        const CsvHeader header = MapCsvHeader(first->fields, m_options.ourTeam);
        m_map = header.map;
        m_dataLine = first->line + 1;
        const bool date = m_map[Date] >= 0;
        const bool teams = m_map[HomeTeam] >= 0 && m_map[AwayTeam] >= 0;
        const bool opponent = teams || m_map[Opponent] >= 0;
        if (!date || !opponent) {
            QString missing = !date && !opponent ? QStringLiteral("no date column and no opponent column")
                    : !date                      ? QStringLiteral("no date column")
                                                 : QStringLiteral("no opponent column");
            ImportError e {first->line,
                           QStringLiteral("line %1: %2: the columns are %3; a schedule needs a Date column and an "
                                          "Opponent column, or a Home Team and an Away Team column")
                                   .arg(first->line)
                                   .arg(missing, Names(header.names))};
            e.schedule = true;
            return e;
        }
        if (!header.unread.isEmpty())
            m_out.notes.append(
                    {first->line,
                     ImportNote::Remark,
                     0,
                     QStringLiteral("%1 not read: %2")
                             .arg(header.unread.size() == 1 ? QStringLiteral("1 column")
                                                            : QStringLiteral("%1 columns").arg(header.unread.size()),
                                  Names(header.unread))});
        if (firstFields > first->fields.size())
            m_out.notes.append({first->line,
                                ImportNote::Remark,
                                0,
                                QStringLiteral("the header row has %1 columns; those past the first %2 are not read")
                                        .arg(firstFields)
                                        .arg(MaxCsvFields)});
    } else {
        const auto layout = CsvLayoutOf(sample);
        if (!layout)
            return ImportError {0,
                                QStringLiteral("no game found: the file has no header row naming its columns "
                                               "(Date, Opponent, ...), and its rows are in no layout this reader "
                                               "knows: %1")
                                        .arg(CsvLayoutsText())};
        m_map = CsvLayoutColumns(*layout);
        m_dataLine = first->line;
    }
    m_bothTeams = m_map[HomeTeam] >= 0 && m_map[AwayTeam] >= 0;
    m_teamColumn = !m_bothTeams && m_map[Team] >= 0;
    return std::nullopt;
}

// The first pass: the order of the dates' numbers, the teams named, what the result column
// holds.
bool CsvImport::scan(ScheduleTextReader &text)
{
    return pass(text, [&](const CsvRecordView &record) {
        if (record.line < m_dataLine)
            return true;
        const RowCells cells(record, m_map, m_exact);
        m_evidence.see(cells[Date]);
        if (m_bothTeams)
            m_tally.see(cells.text(HomeTeam), cells.text(AwayTeam));
        else if (m_teamColumn)
            m_tally.see(cells.text(Team));
        const QStringView result = cells[Result];
        if (!result.isEmpty()) {
            ++m_resultCells;
            if (const auto r = ReadResult(result); r && r->scored())
                ++m_resultScores;
        }
        if (HasScore(cells)) {
            ++m_scored;
            m_scoredLettered += IsResultLetter(result);
        }
        return true;
    });
}

std::optional<ImportError> CsvImport::chooseTeam()
{
    if (!m_bothTeams && !m_teamColumn)
        return std::nullopt;
    m_out.teams = m_tally.counts();
    const QString given = m_options.ourTeam.simplified();
    if (!given.isEmpty()) {
        m_ours = TeamKey(given);
        for (const TeamCount &t : std::as_const(m_out.teams))
            if (TeamKey(t.name) == m_ours) {
                m_out.teamName = t.name;
                return std::nullopt;
            }
        return TeamRefusal(m_out.teams, given, QStringLiteral("rows"));
    }
    if (const auto most = ClearlyMostNamed(m_out.teams)) {
        m_out.teamName = *most;
        m_ours = TeamKey(*most);
        return std::nullopt;
    }
    return TeamRefusal(m_out.teams, QString(), QStringLiteral("rows"));
}

int CsvImport::yearOf(const RowCells &cells, int month) const
{
    const QStringView year = cells[Year];
    if (year.size() == 4 && IsNumber(year))
        return year.toInt();
    // "2024", "2024/25", "2024-2025": a season over the turn of the year starts in July.
    const QStringView season = cells[SeasonYears];
    if (season.size() >= 4 && IsNumber(season.left(4))) {
        const int start = season.left(4).toInt();
        if (season.size() == 4)
            return start;
        return month >= 7 ? start : start + 1;
    }
    return 0;
}

QString CsvImport::dateOf(const RowCells &cells, int line, qint64 &order)
{
    QString text = cells.text(Date);
    order = m_lastOrder;
    // The export's own texts are kept as they stand, but never longer than a team file holds.
    if (m_exact)
        return FitField(text, QStringLiteral("date"), int(MaxTeamFileText), Blanks::Kept, line, m_out.notes);
    if (text.isEmpty())
        return text;
    QString reason;
    if (const auto day = ReadDayOf(text, m_order)) {
        const QDate date = day->date(yearOf(cells, day->month));
        if (date.isValid()) {
            order = m_lastOrder = date.toJulianDay();
            return EditorDateText(date);
        }
        reason = QStringLiteral("date %1 has no year, and no Year or Season column gives one; ").arg(Quoted(text));
    } else {
        reason = QStringLiteral("date %1 is not a date this reader knows; ").arg(Quoted(text));
    }
    QString replaced;
    QString kept = FitForTeamFile(text, &replaced).trimmed();
    if (kept.size() > DateLength) {
        kept.truncate(DateLength);
        reason += QStringLiteral("kept cut to %1 characters, %2").arg(DateLength).arg(Quoted(kept));
    } else if (!replaced.isEmpty()) {
        reason += QStringLiteral("kept as %1").arg(Quoted(kept));
    } else {
        reason += QStringLiteral("kept as it stands");
    }
    if (!replaced.isEmpty())
        reason += QStringLiteral(" (a team file cannot hold %1)").arg(replaced);
    m_out.notes.append({line, ImportNote::Changed, 1, reason});
    return kept;
}

std::int16_t CsvImport::scoreOf(QStringView text, const char *which, int line)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return -1;
    if (auto v = ScoreValue(t))
        return *v;
    m_out.notes.append({line,
                        ImportNote::Changed,
                        1,
                        QStringLiteral("%1 score %2 is not a score from 0 to 999; left unentered")
                                .arg(QLatin1String(which), Quoted(text.toString()))});
    return -1;
}

// The game of a row, from our side; nothing for a row that is no game of ours (noted).
std::optional<GameDraft> CsvImport::draftOf(const RowCells &cells, int line)
{
    GameDraft d;
    d.line = line;
    d.exact = m_exact;
    d.date = dateOf(cells, line, d.order);

    bool ourHome = true; // in a file naming both teams: our team is its home team
    if (m_bothTeams) {
        ourHome = TeamKey(cells[HomeTeam]) == m_ours;
        d.opponent = ourHome ? cells.text(AwayTeam) : cells.text(HomeTeam);
        d.homeAway = ourHome ? 2 : 1;
        if (cells.has(Host) && !cells[Host].isEmpty()) {
            const QString host = TeamKey(cells[Host]);
            d.homeAway = host == m_ours ? 2 : host == TeamKey(d.opponent) ? 1 : 0;
        }
        // A venue column says at most that the ground is neutral: "Home" there is the home
        // team's ground, whoever we are.
        if (IsNeutralWord(cells[Location]))
            d.homeAway = 0;
    } else {
        QString opponent = cells.text(Opponent);
        std::int16_t code = 0;
        if (!m_exact) {
            code = TakeOpponentPrefix(opponent);
            // Where a home/away column says H or A for the other games, "vs." with it empty
            // is a neutral ground.
            if (code == 2 && cells.has(HomeAway) && cells[HomeAway].trimmed().isEmpty())
                code = 0;
        }
        d.opponent = opponent;
        for (CsvColumn c : {HomeAway, Location}) {
            const QString text = cells.text(c);
            if (text.trimmed().isEmpty())
                continue;
            if (auto h = HomeAwayWordCode(text)) {
                code = *h;
                break;
            }
            // A Location column often names the ground instead; only Home/Away is expected to say.
            if (c == HomeAway)
                m_out.notes.append({line,
                                    ImportNote::Changed,
                                    1,
                                    QStringLiteral("home/away %1 is neither Home nor Away; taken as not given")
                                            .arg(Quoted(text))});
        }
        d.homeAway = code;
    }
    if (cells.has(Neutral) && FlagValue(cells[Neutral]).value_or(false))
        d.homeAway = 0;

    QString extra;
    if (cells.has(HomeScore)) {
        const std::int16_t home = scoreOf(cells[HomeScore], ourHome ? "our" : "their", line);
        const std::int16_t away = scoreOf(cells[AwayScore], ourHome ? "their" : "our", line);
        d.us = ourHome ? home : away;
        d.them = ourHome ? away : home;
    } else if (cells.has(Us) || cells.has(Them)) {
        d.us = scoreOf(cells[Us], "our", line);
        d.them = scoreOf(cells[Them], "their", line);
    } else if (cells.has(Score) && !cells[Score].trimmed().isEmpty()) {
        if (auto r = ReadResult(cells[Score]); r && (r->scored() || r->postponed)) {
            if (r->scored()) {
                const auto [us, them] = r->ours(ourHome);
                d.us = std::int16_t(us);
                d.them = std::int16_t(them);
            }
            extra = r->extra;
        } else {
            m_out.notes.append({line,
                                ImportNote::Changed,
                                1,
                                QStringLiteral("score %1 is not two scores such as 21-14; left unentered")
                                        .arg(Quoted(cells.text(Score)))});
        }
    }
    d.note = m_exact
            ? FitField(cells.text(Note), QStringLiteral("note"), int(MaxTeamFileText), Blanks::Kept, line, m_out.notes)
            : cells.text(Note);
    if (!m_exact) {
        d.opponent = d.opponent.trimmed();
        if (d.note.isEmpty())
            d.note = extra;
    } else {
        d.opponent = FitField(d.opponent,
                              QStringLiteral("opponent"),
                              int(MaxTeamFileText),
                              Blanks::Kept,
                              line,
                              m_out.notes);
    }

    if (d.us >= 0 && d.them >= 0 && d.us == d.them)
        m_ties.draw = true;
    if (IsDrawResult(cells[Result]))
        m_ties.draw = true;
    const QStringView record = cells[Record].trimmed();
    if (!record.isEmpty() && record[0].isDigit()) {
        m_ties.records = true;
        if (record.count(u'-') >= 2)
            m_ties.threePartRecords = true;
    }
    return d;
}

// The second pass: the rows of our games, kept up to a season's games; the rest counted.
bool CsvImport::take(const CsvRecordView &record)
{
    if (record.line < m_dataLine)
        return true;
    const RowCells cells(record, m_map, m_exact);
    if (cells.empty())
        return true;
    m_anyRow = true;
    const int line = record.line;
    const QStringView game = cells[Game].trimmed();
    if (!game.isEmpty() && !IsNumber(game)) {
        skip(line, [&] { return QStringLiteral("not a game: its game number is %1").arg(Quoted(game.toString())); });
        return true;
    }
    if (m_bothTeams || m_teamColumn) {
        const bool home = m_bothTeams && TeamKey(cells[HomeTeam]) == m_ours;
        const bool away = m_bothTeams && TeamKey(cells[AwayTeam]) == m_ours;
        const bool team = m_teamColumn && TeamKey(cells[Team]) == m_ours;
        if (home && away) {
            m_bothSides.add(line);
            return true;
        }
        if (!home && !away && !team) {
            m_otherTeams.add(line);
            return true;
        }
    } else if (game.isEmpty() && cells[Opponent].trimmed().isEmpty()) {
        // Without a game number, a row that names neither an opponent nor a date is a sum or
        // a remark of the spreadsheet ("Totals", "Home record").
        const QStringView date = cells[Date].trimmed();
        if (!date.isEmpty() && !ReadDayOf(date, DayOrder::MonthFirst) && !ReadDayOf(date, DayOrder::DayFirst)) {
            skip(line, [&] {
                return QStringLiteral("not a game: it names no opponent, and %1 is no date")
                        .arg(Quoted(date.toString()));
            });
            return true;
        }
    } else if (!m_exact && m_resultsTell && cells[Result].isEmpty() && cells[HomeAway].isEmpty() && HasScore(cells)) {
        // Where the games carry a result, a row of scores without one (and without a place) is
        // another line the file caught: a period's score, an attendance.
        skip(line,
             [] { return QStringLiteral("not a game: it has a score but no result (W, L or T) as the games have"); });
        return true;
    }
    if (m_games.size() == Season::MaxGames) {
        if (m_beyond.count == 0)
            m_beyond.line = line;
        ++m_beyond.count;
        return true;
    }
    if (auto d = draftOf(cells, line))
        m_games.append(std::move(*d));
    return true;
}

ImportOutcome CsvImport::run(ScheduleTextReader &text)
{
    if (text.encoding() != QLatin1String("UTF-8"))
        m_out.notes.append(
                {0, ImportNote::Remark, 0, QStringLiteral("the file is read as %1 text").arg(text.encoding())});

    // The separator is told by the first line, or by as much of it as the first piece holds.
    QString piece;
    bool more = text.next(piece);
    while (more && piece.isEmpty())
        more = text.next(piece);
    if (text.failure())
        return *text.failure();
    m_separator = DetectCsvSeparator(piece, &m_hintLines);
    piece = QString();

    if (auto refused = mapColumns(text))
        return *refused;
    if (!scan(text))
        return m_cancelled ? ImportCancelled() : *m_failure;
    m_order = m_evidence.order(m_options.undecidedDayOrder);
    m_out.numericDates = m_evidence.numeric();
    m_out.datesDayFirst = m_order == DayOrder::DayFirst;
    m_out.datesUndecided = m_evidence.undecided();
    if (m_out.datesUndecided && !m_exact)
        m_out.notes.append({0,
                            ImportNote::Remark,
                            0,
                            QStringLiteral("the dates do not show whether the day or the month comes first; read %1 "
                                           "first, as this computer writes dates")
                                    .arg(m_out.datesDayFirst ? QStringLiteral("day") : QStringLiteral("month"))});
    // A result column of two scores ("0 - 3") is the score.
    if (m_map[Score] < 0 && m_map[Result] >= 0 && m_resultScores * 2 > m_resultCells) {
        m_map[Score] = m_map[Result];
        m_map[Result] = -1;
    }
    if (auto refused = chooseTeam())
        return *refused;

    m_resultsTell = m_map[Result] >= 0 && m_scored > 0 && m_scoredLettered * 2 >= m_scored;
    if (!pass(text, [this](const CsvRecordView &record) { return take(record); }))
        return m_cancelled ? ImportCancelled() : *m_failure;

    if (m_otherTeams.count > 0)
        m_out.notes.append(
                {m_otherTeams.first.first(),
                 ImportNote::Skipped,
                 m_otherTeams.count,
                 QStringLiteral("%1 of %2: %3")
                         .arg(m_otherTeams.count == 1 ? QStringLiteral("1 row is not a game")
                                                      : QStringLiteral("%1 rows are not games").arg(m_otherTeams.count),
                              Quoted(m_out.teamName),
                              m_otherTeams.text())});
    if (m_bothSides.count > 0)
        m_out.notes.append({m_bothSides.first.first(),
                            ImportNote::Skipped,
                            m_bothSides.count,
                            QStringLiteral("%1 %2 on both sides: %3")
                                    .arg(m_bothSides.count == 1 ? QStringLiteral("1 row names")
                                                                : QStringLiteral("%1 rows name").arg(m_bothSides.count),
                                         Quoted(m_out.teamName),
                                         m_bothSides.text())});
    if (m_unlisted.count > 0) {
        m_unlisted.reason = QStringLiteral("%1 more rows are left out, not listed one by one").arg(m_unlisted.count);
        m_out.notes.append(m_unlisted);
    }
    if (m_games.isEmpty()) {
        QString why = m_header && !m_anyRow
                ? QStringLiteral("no game found: the file has a header row but no game rows")
                : QStringLiteral("no game found: no row is a game");
        for (const ImportNote &note : std::as_const(m_out.notes))
            if (note.kind == ImportNote::Skipped) {
                why += QStringLiteral(" (") + NoteText(note) + u')';
                break;
            }
        ImportError e {0, why};
        e.schedule = m_header;
        return e;
    }
    if (m_beyond.count > 0) {
        m_beyond.reason = QStringLiteral("%1 more %2 not taken: a season holds %3 games")
                                  .arg(m_beyond.count)
                                  .arg(m_beyond.count == 1 ? QStringLiteral("game is") : QStringLiteral("games are"))
                                  .arg(Season::MaxGames);
        m_out.notes.append(m_beyond);
    }
    m_out.tiesInFile = m_ties.tracked();
    DraftRules rules;
    rules.sort = !m_exact;
    rules.drawsMeanTies = false;
    BuildSeason(std::move(m_games), rules, m_out);
    return std::move(m_out);
}

} // namespace

ImportOutcome ReadCsvSchedule(ScheduleTextReader &text, const ImportOptions &options, const std::stop_token &stop)
{
    return CsvImport(options, stop).run(text);
}

ImportOutcome ReadCsvSchedule(QByteArrayView bytes, const ImportOptions &options, const std::stop_token &stop)
{
    ScheduleBytesInMemory source(bytes);
    auto opened = ScheduleTextReader::open(source, stop);
    if (auto *e = std::get_if<ImportError>(&opened))
        return *e;
    return ReadCsvSchedule(std::get<ScheduleTextReader>(opened), options, stop);
}

ImportOutcome ReadCsvSchedule(QByteArrayView bytes, const std::stop_token &stop)
{
    return ReadCsvSchedule(bytes, ImportOptions {}, stop);
}
