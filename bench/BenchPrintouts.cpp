#include "BenchPrintouts.h"

#include "BenchBeside.h"
#include "BenchFloors.h"
#include "floors/FloorPdf.h"

#include "editor/EditorCursor.h"
#include "print/PdfPrinterPage.h"
#include "results/OpponentList.h"
#include "results/Statistics.h"

#include <QTemporaryDir>

ProgramState PrintableState(Season season, const QString &title)
{
    ProgramState state;
    state.season = std::move(season);
    state.file.FilePath = QStringLiteral("/teams/%1.fyt").arg(title);
    state.file.FileTitle = title;
    ComputeStatistics(state.season, state.stats);
    RecalcRecords(state.season);
    return state;
}

bool PrintPdfOnce(const QString &path, const std::function<bool(PrinterPage &)> &print)
{
    QString error;
    auto page = CreatePdfPage(path, Paper::A4, ExistingFile::Replace, error);
    const bool printed = page && print(*page) && page->errorString().isEmpty();
    // The file is written as the page ends.
    page.reset();
    return printed;
}

OpponentResults FirstOpponentResults(const Season &season)
{
    OpponentChoice choice;
    BuildOpponentChoice(season, choice);
    choice.ChosenOpponent = OpponentAt(choice, 1);
    OpponentResults results;
    ComputeOpponentResults(season, choice.ChosenOpponent, results);
    return results;
}

void PrintToPdf(benchmark::State &state, const std::function<bool(PrinterPage &)> &print)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printout.pdf"));
    const QString floorPath = dir.filePath(QStringLiteral("floor.pdf"));
    bool printed = true;
    TimeBeside(
            state,
            PdfFloor,
            [&] { printed = PrintPdfOnce(path, print); },
            [&] { WriteFloorPdf(floorPath); },
            [&] {
                if (!printed)
                    state.SkipWithError("the printout failed");
                return printed;
            });
}
