#include "BenchBeside.h"
#include "BenchFloors.h"
#include "BenchMain.h"
#include "BenchPrintouts.h"
#include "BenchSeasons.h"
#include "BenchWindow.h"
#include "LikeFloors.h"
#include "editor/EditorCursor.h"
#include "editor/EditorScreen.h"
#include "editor/GameListPrintout.h"
#include "floors/FloorPdf.h"
#include "plots/PlotPrintout.h"
#include "print/PdfPrinterPage.h"
#include "report/Report.h"
#include "results/OpponentFigures.h"
#include "results/OpponentList.h"
#include "results/OpponentPrintout.h"
#include "results/SummaryPrintout.h"
#include "season/TeamFile.h"
#include "shell/CanvasWidget.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// The worst file the reader takes (200 games, every text at its longest) through every screen of
// the real window, every printout and the report command: each must stay well inside 100 ms.
// Each is timed beside the least of its kind in the same iteration: a step of the window beside
// a fill of its canvas, a printout beside the one-page PDF, the save beside the same bytes
// written plainly, the report beside the file read and its text written plainly.
namespace {

// No step may take 100 ms: over each floor as measured on the machine of the README's table
// (a fill beside the window's steps 0.42 ms, the one-page PDF 2.5 ms, the plain write 0.6 ms, the
// file read and text written 0.1 ms).
constexpr double WindowTarget = 100 / 0.42;
constexpr double PdfTarget = 100 / 2.5;
constexpr double WriteTarget = 100 / 0.6;
constexpr double TextTarget = 100 / 0.1;

// The window's canvas filled once, as the screens' full paints are judged.
double FillCanvas(BenchWindow &w)
{
    auto &pixels = const_cast<QImage &>(w.window().canvasView()->canvas().image());
    pixels.fill(Qt::white);
    return SecondsOf([&] { pixels.fill(Qt::black); });
}

using Step = std::function<void(BenchWindow &)>;

// A screen reached from `from` (a state the window is put in once) by `enter` and left by `leave`.
struct ScreenWalk
{
    const char *name;
    Step from;
    Step enter;
    Step leave;
};

Step Do(Command c)
{
    return [c](BenchWindow &w) {
        w.window().DoCommand(c);
        BenchWindow::settle();
    };
}

Step Click(const char *name)
{
    return [name](BenchWindow &w) { w.click(QString::fromLatin1(name)); };
}

const ScreenWalk Walks[] = {
        {"file information", nullptr, Do(Command::ChangeFileInfo), Click("new_done")},
        {"editor", nullptr, Do(Command::Edit), Click("edit_done(1)")},
        {"summary", nullptr, Do(Command::Summary), Click("tres_done")},
        {"opponent choice", nullptr, Do(Command::Opponents), Click("opp_done")},
        {"opponent results", Do(Command::Opponents), Click("opp_ok"), Click("opp_done1")},
        {"plots menu", nullptr, Do(Command::Plots), Click("plot_title(8)")},
        {"plot display", Do(Command::Plots), Click("plot_title(0)"), Click("plot_done(1)")},
};

// Times entering the screen (entering = true) or leaving it, each with its repaint.
void LongTextScreen(benchmark::State &state, const ScreenWalk &walk, bool entering)
{
    BenchWindow w(LongestTextsSeason());
    if (walk.from)
        walk.from(w);
    const ScreenCode start = w.state().window.CurrentScreen;
    double floor = 0;
    for (auto _ : state) {
        floor += FillCanvas(w);
        if (entering) {
            TimeIteration(state, [&] { walk.enter(w); });
            walk.leave(w);
        } else {
            walk.enter(w);
            TimeIteration(state, [&] { walk.leave(w); });
        }
        if (w.state().window.CurrentScreen != start) {
            state.SkipWithError("the screen did not return to where it started");
            break;
        }
    }
    ReportFloorBeside(state, PaintFillFloor, floor);
}

// Page Up and Page Down in turn: the whole page of long texts drawn again.
void LongTextEditorPage(benchmark::State &state)
{
    BenchWindow w(LongestTextsSeason());
    w.window().DoCommand(Command::Edit);
    BenchWindow::settle();
    EditorScreen *editor = w.window().editorScreen();
    if (w.state().window.CurrentScreen != ScreenCode::Editor) {
        state.SkipWithError("the editor was not reached");
        return;
    }
    bool up = true;
    double floor = 0;
    for (auto _ : state) {
        floor += FillCanvas(w);
        auto *box = w.find<QLineEdit>(QStringLiteral("edit_text(%1)").arg(editor->editorState().EditField - 1));
        TimeIteration(state, [&] { QTest::keyClick(box, up ? Qt::Key_PageUp : Qt::Key_PageDown); });
        up = !up;
        BenchWindow::settle();
    }
    ReportFloorBeside(state, PaintFillFloor, floor);
}
BENCHMARK(LongTextEditorPage)->Name("LongTexts/editor page move")->UseManualTime()->Unit(benchmark::kMillisecond);

void LongTextOpen(benchmark::State &state)
{
    BenchWindow w(LongestTextsSeason());
    double floor = 0;
    for (auto _ : state) {
        floor += FillCanvas(w);
        TimeIteration(state, [&] { w.window().files().ReadTeamFile(w.filePath()); });
        BenchWindow::settle();
    }
    ReportFloorBeside(state, PaintFillFloor, floor);
    if (w.state().season.GameNote[200].size() != MaxTeamFileText)
        state.SkipWithError("the file did not open");
}
BENCHMARK(LongTextOpen)->Name("LongTexts/open")->UseManualTime()->Unit(benchmark::kMillisecond);

void LongTextSave(benchmark::State &state)
{
    BenchWindow w(LongestTextsSeason());
    const QByteArray bytes = WriteTeamFileBytes(LongestTextsSeason());
    const QByteArray floorPath = QDir(w.folder()).filePath(QStringLiteral("FLOOR.fyt")).toLocal8Bit();
    TimeBeside(
            state,
            WriteFloor,
            [&] {
                w.state().file.FileSaved = 0;
                w.window().files().Save();
            },
            [&] { WriteBytesPlainly(floorPath, bytes); },
            [&] {
                if (w.state().file.FileSaved == 1)
                    return true;
                state.SkipWithError("the save failed");
                return false;
            });
}
BENCHMARK(LongTextSave)->Name("LongTexts/save")->UseManualTime()->Unit(benchmark::kMillisecond);

ProgramState LongState()
{
    return PrintableState(LongestTextsSeason(), QStringLiteral("LONGEST"));
}

void LongTextGameListPdf(benchmark::State &state)
{
    ProgramState program = LongState();
    PrintToPdf(state, [&](PrinterPage &page) { return PrintGameList(page, program.season, program.file.FileTitle); });
}
BENCHMARK(LongTextGameListPdf)->Name("LongTexts/printout game list")->UseManualTime()->Unit(benchmark::kMillisecond);

void LongTextSummaryPdf(benchmark::State &state)
{
    ProgramState program = LongState();
    const SummaryFigures figures = SummaryFiguresFor(program.season, program.stats);
    PrintToPdf(state, [&](PrinterPage &page) { return PrintTeamSummary(page, figures, program.file.FileTitle); });
}
BENCHMARK(LongTextSummaryPdf)->Name("LongTexts/printout summary")->UseManualTime()->Unit(benchmark::kMillisecond);

void LongTextOpponentPdf(benchmark::State &state)
{
    ProgramState program = LongState();
    const OpponentResults results = FirstOpponentResults(program.season);
    PrintToPdf(state, [&](PrinterPage &page) {
        return PrintOpponentResults(page, program.season, program.file.FileTitle, results);
    });
}
BENCHMARK(LongTextOpponentPdf)->Name("LongTexts/printout opponent")->UseManualTime()->Unit(benchmark::kMillisecond);

void LongTextPlotPdf(benchmark::State &state)
{
    ProgramState program = LongState();
    PlotState plot;
    ChoosePlot(plot, 1, program.stats);
    PrintToPdf(state, [&](PrinterPage &page) { return PrintPlot(page, plot, program.stats, program.file.FileTitle); });
}
BENCHMARK(LongTextPlotPdf)->Name("LongTexts/printout plot")->UseManualTime()->Unit(benchmark::kMillisecond);

// The report command as run from a shell, its printout as text on standard output.
void LongTextReport(benchmark::State &state, const QStringList &options)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LONGEST.fyt"));
    SaveTeamFileAtomic(path, LongestTextsSeason());
    // The floor: the file's bytes read and the same text written, plainly.
    QString text;
    {
        QString err;
        QTextStream outStream(&text);
        QTextStream errStream(&err);
        RunReport(QStringList(options) << path, outStream, errStream);
    }
    std::vector<char> buffer;
    int status = ReportExit::Ok;
    QString err;
    TimeBeside(
            state,
            TextReportFloor,
            [&] {
                QString out;
                err.clear();
                QTextStream outStream(&out);
                QTextStream errStream(&err);
                status = RunReport(QStringList(options) << path, outStream, errStream);
                benchmark::DoNotOptimize(out);
            },
            [&] {
                ReadBytesPlainly(path.toLocal8Bit(), buffer);
                QString out;
                QTextStream outStream(&out);
                outStream << text;
                outStream.flush();
                benchmark::DoNotOptimize(out);
            },
            [&] {
                if (status == ReportExit::Ok)
                    return true;
                state.SkipWithError(err.toStdString().c_str());
                return false;
            });
}

const bool registered = [] {
    for (const ScreenWalk &walk : Walks) {
        for (bool entering : {true, false}) {
            const std::string name = std::string("LongTexts/") + (entering ? "enter " : "leave ") + walk.name;
            benchmark::RegisterBenchmark(name.c_str(), LongTextScreen, walk, entering)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
        }
    }
    const std::pair<const char *, QStringList> reports[] = {
            {"summary", {QStringLiteral("--summary")}},
            {"games", {QStringLiteral("--games")}},
            {"opponent", {QStringLiteral("--opponent"), LongestTextsSeason().Opponent[1]}},
            {"plot 1", {QStringLiteral("--plot"), QStringLiteral("1")}},
    };
    for (const auto &[what, options] : reports)
        benchmark::RegisterBenchmark((std::string("LongTexts/report ") + what).c_str(), LongTextReport, options)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);

    // "Worst file": 200 games with every date, opponent and note 255 characters long.
    AddFloor(TextReportFloor, "the team file's bytes read and the same text written plainly, beside each");
    AddFigure({"worst file: open it", "LongTexts/open", WindowTarget, PaintFillFloor});
    for (const ScreenWalk &walk : Walks) {
        AddFigure({std::string("worst file: enter the ") + walk.name,
                   std::string("LongTexts/enter ") + walk.name,
                   WindowTarget,
                   PaintFillFloor});
        AddFigure({std::string("worst file: leave the ") + walk.name,
                   std::string("LongTexts/leave ") + walk.name,
                   WindowTarget,
                   PaintFillFloor});
    }
    AddFigure({"worst file: editor page move (Page Up/Down)",
               "LongTexts/editor page move",
               WindowTarget,
               PaintFillFloor});
    for (const char *what : {"game list", "summary", "opponent", "plot"})
        AddFigure({std::string("worst file: printout to PDF, ") + what,
                   std::string("LongTexts/printout ") + what,
                   PdfTarget,
                   PdfFloor});
    for (const auto &[what, options] : reports)
        AddFigure({std::string("worst file: scorewell-report --") + what,
                   std::string("LongTexts/report ") + what,
                   TextTarget,
                   TextReportFloor});
    AddFigure({"worst file: save it", "LongTexts/save", WriteTarget, WriteFloor});
    return true;
}();

} // namespace
