#pragma once

#include "exchange/ScheduleImport.h"

#include <functional>
#include <optional>
#include <vector>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The separator of a CSV text: comma, semicolon or tab, whichever the first line holds most of
// outside quotes (a comma when it holds none). A first line "sep=;", as spreadsheets write it,
// names it; `hintLines` is then 1, the line to leave out. Given the start of a text, it looks
// no further than that.
QChar DetectCsvSeparator(QStringView text, int *hintLines = nullptr);

// The most fields of a record that are kept: far more than any schedule has columns. The
// fields past them are counted and read over, so a line of sixteen million commas costs no
// more than one of a thousand.
inline constexpr qsizetype MaxCsvFields = 1024;

// One record as the splitter hands it over; its views are valid only until it returns.
struct CsvRecordView
{
    int line = 0; // where the record begins
    qsizetype fieldCount = 0; // all its fields, those past MaxCsvFields too
    QVarLengthArray<QStringView, 16> fields; // the first MaxCsvFields of them
};

// Splits a CSV text given a piece at a time into records (RFC 4180): fields between double
// quotes may hold separators, doubled quotes and line breaks; CR LF, LF and CR all end a line;
// blanks before an opening quote are not part of the field, and text after the closing quote
// is (spreadsheets read it so). Blank lines give no record. Nothing of the text is held but
// the record being split.
class CsvSplitter
{
public:
    // `take` gets each record as it is complete; false from it stops the splitting.
    using Take = std::function<bool(const CsvRecordView &)>;

    // The first `skipLines` lines are left out (a "sep=" line).
    CsvSplitter(QChar separator, int skipLines);

    // Splits the next piece; false when `take` stopped it.
    bool feed(const QString &piece, const Take &take);
    // The end of the text: the last record, unless a quote was never closed, which is an error
    // naming its line (the rest of the file would be one field).
    std::optional<ImportError> finish(const Take &take);

private:
    enum class State { FieldStart, Blanks, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

    // A field kept: a piece of the buffer, or a text of its own when quotes were undone in it.
    struct Field
    {
        qsizetype start = 0;
        qsizetype length = 0;
        int owned = -1;
    };

    bool scan(const Take &take);
    void endField(qsizetype end);
    [[gnu::noinline]] void endFieldApart();
    // At the quote that opens a field (after any blanks): the field's text begins after it.
    void openQuote();
    bool endRecord(const Take &take);
    void compact();

    QChar m_separator;
    int m_skipLines;
    QString m_buffer; // the text of the record being split, and what follows it
    qsizetype m_pos = 0;
    qsizetype m_recordStart = 0;
    qsizetype m_fieldStart = 0;
    qsizetype m_contentEnd = 0; // where the closing quote of a quoted field stands
    qsizetype m_keptEnd = 0; // the end of the last field kept in the buffer
    State m_state = State::FieldStart;
    bool m_quotedField = false; // the field began with a quote
    bool m_fieldOwned = false; // its text is built in m_text
    QString m_text;
    bool m_inRecord = false;
    bool m_anyQuoted = false;
    bool m_skipLineFeed = false; // a CR ended the last line: a LF right after it is part of that end
    bool m_afterCr = false; // in a quoted field: the character before was a CR
    int m_line = 1;
    int m_recordLine = 1;
    int m_quoteLine = 1;
    qsizetype m_fieldCount = 0;
    Field m_fields[MaxCsvFields]; // the first m_fieldCount of them, up to MaxCsvFields
    QList<QString> m_owned;
    CsvRecordView m_record; // handed over for each record, its room kept for the next
};
