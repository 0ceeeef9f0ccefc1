#include "BenchFloors.h"
#include "BenchMain.h"
#include "BenchSeasons.h"
#include "ScriptedPromptless.h"
#include "shell/MainWindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

void StartupToFirstIdlePaint(benchmark::State &state)
{
    BenchPrompter prompter;
    BenchPrinters printers;
    double floor = 0;
    for (auto _ : state) {
        floor += ShowFloorWindowOnce();
        const auto start = std::chrono::steady_clock::now();
        MainWindowOptions options;
        options.startFolder = QStringLiteral("/nonexistent-scorewell-bench");
        options.prompter = &prompter;
        options.printers = &printers;
        MainWindow window(options);
        window.resize(1920, 1080);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    ReportFloorBeside(state, WindowFloor, floor);
}
BENCHMARK(StartupToFirstIdlePaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// The absolute 150 ms it had over the 3.3 ms of the least window on the machine of the README's
// table; the whole-process figure beside the least window's process is the tight one.
const bool registered = [] {
    AddFigure({"start-up to the first painted idle screen, in-process", "StartupToFirstIdlePaint", 45, WindowFloor});
    return true;
}();

} // namespace
