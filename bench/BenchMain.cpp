#include "BenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <vector>

namespace {

std::vector<Figure> &Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

// Keeps every run's time per iteration, in microseconds, by benchmark name.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> micros;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            micros[run.benchmark_name()] = run.GetAdjustedRealTime()
                                           * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond)
                                           / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string Format(double micros)
{
    char buffer[64];
    if (micros >= 1000.0)
        std::snprintf(buffer, sizeof buffer, "%.2f ms", micros / 1000.0);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f us", micros);
    return buffer;
}

} // namespace

void AddFigure(Figure figure)
{
    Figures().push_back(std::move(figure));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-58s %14s %14s %8s\n", "figure", "measured", "target", "");
    int misses = 0;
    for (const Figure &f : Figures()) {
        const auto it = reporter.micros.find(f.benchmark);
        if (it == reporter.micros.end())
            continue;
        std::string measured;
        std::string target;
        bool ok = true;
        if (!f.against.empty()) {
            const auto base = reporter.micros.find(f.against);
            if (base == reporter.micros.end() || base->second <= 0)
                continue;
            const double ratio = it->second / base->second;
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "ratio %.3f", ratio);
            measured = buffer;
            std::snprintf(buffer, sizeof buffer, "<= %.2f", f.targetMicros);
            target = buffer;
            ok = ratio <= f.targetMicros;
        } else {
            measured = Format(it->second);
            target = "<= " + Format(f.targetMicros);
            ok = it->second <= f.targetMicros;
        }
        if (!ok)
            ++misses;
        std::printf("%-58s %14s %14s %8s\n", f.label.c_str(), measured.c_str(), target.c_str(), ok ? "ok" : "MISSED");
    }
    benchmark::Shutdown();
    return misses == 0 ? 0 : 3;
}
