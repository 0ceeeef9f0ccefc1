#pragma once

#include "season/Season.h"

#include <optional>
#include <QByteArray>
#include <QString>

// The game list as CSV (RFC 4180): UTF-8 with a byte-order mark, CR LF line ends, a header row
// Game, Date, Opponent, Home/Away, Us, Them, Result, Record, Note and one row per game. Texts
// are written exactly as held, so the file reads back as the same season.
QByteArray WriteGameListCsv(const Season &season);

// Writes the game list through a temporary file renamed over the old one. Returns the
// system's reason on failure.
std::optional<QString> SaveGameListCsv(const QString &path, const Season &season);

// The header row's names, in the export's column order.
inline constexpr const char *GameListCsvColumns[]
        = {"Game", "Date", "Opponent", "Home/Away", "Us", "Them", "Result", "Record", "Note"};
