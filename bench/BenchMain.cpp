#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <vector>
#include <QApplication>

namespace {

std::vector<Figure> &Figures()
{
    static std::vector<Figure> figures;
    return figures;
}

// Keeps every run's time per iteration, in microseconds, by benchmark name without its
// "/manual_time" ending. With repetitions the median stands for the benchmark, so a moment's
// load on the machine does not decide a figure.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> micros;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median)
                continue;
            std::string name = run.run_name.str();
            const std::string manual = "/manual_time";
            if (name.size() > manual.size() && name.compare(name.size() - manual.size(), manual.size(), manual) == 0)
                name.resize(name.size() - manual.size());
            if (!median && m_fromMedian.count(name))
                continue;
            if (median)
                m_fromMedian.insert(name);
            micros[name] = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond)
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::set<std::string> m_fromMedian;
};

// The offscreen platform says on every window that it cannot pass size hints on; nothing
// here needs them.
QtMessageHandler &PreviousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (PreviousHandler())
        PreviousHandler()(type, context, message);
}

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
    PreviousHandler() = qInstallMessageHandler(QuietHandler);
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
