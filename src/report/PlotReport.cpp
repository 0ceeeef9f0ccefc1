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
    if (const auto refusal = PlotsRefusal(state.season, state.stats))
        return {ReportExit::NothingToPrint, refusal->message};

    PlotState plot;
    ChoosePlot(plot, n, state.stats);
    if (!PrintPlot(page, plot, state.stats, state.file.FileTitle))
        return {ReportExit::FileError,
                page.errorString().isEmpty() ? QStringLiteral("the printout could not be written")
                                             : page.errorString()};
    return {};
}
