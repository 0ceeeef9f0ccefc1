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
    for (auto _ : state) {
        MainWindowOptions options;
        options.startFolder = QStringLiteral("/nonexistent-scorewell-bench");
        options.prompter = &prompter;
        options.printers = &printers;
        MainWindow window(options);
        window.resize(1920, 1080);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(StartupToFirstIdlePaint)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    AddFigure({"start-up to the first painted idle screen, in-process", "StartupToFirstIdlePaint", 150000});
    return true;
}();

} // namespace
