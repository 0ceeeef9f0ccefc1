#include "report/Report.h"

#include "plots/PlotPrintout.h"
#include "plots/PlotSeries.h"

ReportOutcome ReportPlot(ReportJob &job, PrinterPage &page)
{
    bool ok = false;
    const int n = job.argument.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > PlotCount)
        return {ReportExit::Usage,
                QStringLiteral("--plot needs a plot number from 1 to 8, not \"%1\"").arg(job.argument)};

    ProgramState &state = job.state;
    ComputeStatistics(state.season, state.stats);
    if (state.stats.PlayedGames == 0)
        return {ReportExit::NothingToPrint, QStringLiteral("No game results found.")};

    // The axes the plot display would have drawn.
    PlotState plot;
    ChoosePlot(plot, n, state.stats);
    ComputePlotAxes(plot, state.stats);
    if (!PrintPlot(page, plot, state.stats, state.file.FileTitle))
        return {ReportExit::FileError,
                page.errorString().isEmpty() ? QStringLiteral("the printout could not be written")
                                             : page.errorString()};
    return {};
}
