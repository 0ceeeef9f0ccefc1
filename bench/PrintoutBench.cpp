#include "BenchBeside.h"
#include "BenchFloors.h"
#include "BenchMain.h"
#include "BenchPrintouts.h"
#include "BenchSeasons.h"
#include "editor/EditorCursor.h"
#include "editor/GameListPrintout.h"
#include "floors/FloorPdf.h"
#include "plots/PlotPrintout.h"
#include "print/PdfPrinterPage.h"
#include "results/OpponentFigures.h"
#include "results/OpponentList.h"
#include "results/OpponentPrintout.h"
#include "results/SummaryPrintout.h"
#include "ui/ProgramState.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <QTemporaryDir>

// Every printout of a 200-game season through the real printer page into a PDF file: the
// page set up, every line and drawing, and the file written.
namespace {

ProgramState FullState()
{
    return PrintableState(FullSeason(), QStringLiteral("FULL"));
}

void PrintSummaryPdf(benchmark::State &state)
{
    const ProgramState program = FullState();
    const SummaryFigures figures = SummaryFiguresFor(program.season, program.stats);
    PrintToPdf(state, [&](PrinterPage &page) { return PrintTeamSummary(page, figures, program.file.FileTitle); });
}
BENCHMARK(PrintSummaryPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintGameListPdf(benchmark::State &state)
{
    ProgramState program = FullState();
    PrintToPdf(state, [&](PrinterPage &page) {
        RecalcRecords(program.season);
        return PrintGameList(page, program.season, program.file.FileTitle);
    });
}
BENCHMARK(PrintGameListPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintOpponentPdf(benchmark::State &state)
{
    ProgramState program = FullState();
    const OpponentResults results = FirstOpponentResults(program.season);
    PrintToPdf(state, [&](PrinterPage &page) {
        return PrintOpponentResults(page, program.season, program.file.FileTitle, results);
    });
}
BENCHMARK(PrintOpponentPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintPlotPdf(benchmark::State &state)
{
    ProgramState program = FullState();
    PlotState plot;
    ChoosePlot(plot, int(state.range(0)), program.stats);
    PrintToPdf(state, [&](PrinterPage &page) { return PrintPlot(page, plot, program.stats, program.file.FileTitle); });
}
BENCHMARK(PrintPlotPdf)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond);

// The absolute 50 ms every printout had, over the 2.5 ms of the one-page PDF on the machine of
// the README's table.
constexpr double PrintoutTarget = 20;

const bool registered = [] {
    AddFigure({"printout to PDF: summary", "PrintSummaryPdf", PrintoutTarget, PdfFloor});
    AddFigure({"printout to PDF: game list", "PrintGameListPdf", PrintoutTarget, PdfFloor});
    AddFigure({"printout to PDF: opponent", "PrintOpponentPdf", PrintoutTarget, PdfFloor});
    for (int k = 1; k <= 8; ++k)
        AddFigure({"printout to PDF: plot " + std::to_string(k),
                   "PrintPlotPdf/" + std::to_string(k),
                   PrintoutTarget,
                   PdfFloor});
    return true;
}();

} // namespace
