#pragma once

#include "exchange/ScheduleImport.h"

#include <variant>
#include <QByteArrayView>
#include <QString>

// A schedule file's text and the character set it was read in.
struct ScheduleText
{
    QString text; // without a byte-order mark
    QString encoding; // "UTF-8", "UTF-16" or "Windows-1252"
};

// The text of a schedule file: UTF-16 with its byte-order mark, UTF-8 (with or without one)
// when the bytes are UTF-8, and Windows-1252, what spreadsheets on Windows write, when they
// are not. Refuses a file too large to be a schedule or one holding a NUL, which no text has.
std::variant<ScheduleText, ImportError> DecodeScheduleText(QByteArrayView bytes);

// The 1-based line of a position in a text.
int LineAt(QStringView text, qsizetype position);
