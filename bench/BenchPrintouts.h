#pragma once

#include "print/PrinterPage.h"
#include "results/OpponentFigures.h"
#include "ui/ProgramState.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <QString>

// A season ready for its printouts: statistics and running records computed, filed as
// /teams/TITLE.fyt.
ProgramState PrintableState(Season season, const QString &title);

// One printout into a PDF file at `path` through the real PDF page, the file written; false
// when anything failed.
bool PrintPdfOnce(const QString &path, const std::function<bool(PrinterPage &)> &print);

// One printout into a PDF file timed beside the least PDF (a page of one line) written in the
// same iteration; the benchmark is skipped when the printout fails.
void PrintToPdf(benchmark::State &state, const std::function<bool(PrinterPage &)> &print);

// The results against the first opponent of the season's choice, as its printout takes them.
OpponentResults FirstOpponentResults(const Season &season);
