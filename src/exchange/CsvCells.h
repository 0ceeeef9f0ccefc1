#pragma once

#include "exchange/CsvColumns.h"
#include "exchange/CsvRecords.h"
#include "exchange/CsvWriter.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>

// What the cells of a CSV row say: the cell under each column, and the numbers, scores,
// home/away words, flags and results they are written with.

// A row's cell by column as it is split, trimmed unless the file is the export, whose texts
// are exact, and without the apostrophe that guarded a formula.
class RowCells
{
public:
    RowCells(const CsvRecordView &record, const CsvColumnMap &map, bool exact)
        : m_record(record)
        , m_map(map)
        , m_exact(exact)
    { }
    bool has(CsvColumn c) const { return m_map[c] >= 0; }
    QStringView operator[](CsvColumn c) const
    {
        const int i = m_map[c];
        if (i < 0 || i >= m_record.fields.size())
            return {};
        const QStringView cell = m_record.fields[i];
        return WithoutFormulaGuard(m_exact ? cell : Trimmed(cell));
    }
    QString text(CsvColumn c) const { return (*this)[c].toString(); }
    bool empty() const
    {
        for (int c = 0; c < CsvColumnCount; ++c) {
            const QStringView cell = (*this)[CsvColumn(c)];
            if (!cell.isEmpty() && !(m_exact ? Trimmed(cell) : cell).isEmpty())
                return false;
        }
        return true;
    }

    // As QStringView::trimmed(), without the call for a cell that has no blank at either end:
    // this runs for every cell of a large file.
    static QStringView Trimmed(QStringView cell)
    {
        auto plain = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
        if (cell.isEmpty() || (plain(cell.front()) && plain(cell.back())))
            return cell;
        return cell.trimmed();
    }

private:
    const CsvRecordView &m_record;
    const CsvColumnMap &m_map;
    bool m_exact;
};

// Digits only, at least one.
bool IsNumber(QStringView text);

// 0..999, or nothing.
std::optional<std::int16_t> ScoreValue(QStringView text);

// The home/away code of a cell; nothing when the text says neither.
std::optional<std::int16_t> HomeAwayWordCode(QStringView text);

// A flag cell: TRUE, 1, yes; nothing for a text that is no flag.
std::optional<bool> FlagValue(QStringView text);

// "neutral" or "n", the venue of a game at neither team's ground.
bool IsNeutralWord(QStringView text);

// A leading "@", "at", "vs" on an opponent: the home/away code it gives, and the name after it.
std::int16_t TakeOpponentPrefix(QString &name);

// A result that is a draw: T, D, tie, draw, or the half point of a draw.
bool IsDrawResult(QStringView result);

// A result as a letter or a word: W, L, T, D, win, loss, tie, draw.
bool IsResultLetter(QStringView result);

// Whether the row has a score: in a Score, Us or Them column.
bool HasScore(const RowCells &cells);
