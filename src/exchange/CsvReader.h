#pragma once

#include "exchange/ScheduleImport.h"

#include <QByteArrayView>

// A schedule or game list from CSV: comma, semicolon or tab separated, with a header row whose
// names (any order, any case) say what each column holds, or without one in the export's
// column order. The game list this program exports reads back as the very season it came
// from; other files are fitted to what the editor holds (dates as MM/DD/YY, texts cut to the
// editor's lengths, the opponent padded as the editor stores it), and every change is noted.
ImportOutcome ReadCsvSchedule(QByteArrayView bytes);
