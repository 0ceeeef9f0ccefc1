#include "report/Report.h"

#include "results/SummaryFigures.h"
#include "results/SummaryPrintout.h"

ReportOutcome ReportSummary(ReportJob &job, PrinterPage &page)
{
    ProgramState &state = job.state;
    if (const auto refusal = SummaryRefusal(state.season, state.stats))
        return {ReportExit::NothingToPrint, refusal->message};
    if (!PrintTeamSummary(page, SummaryFiguresFor(state.season, state.stats), state.file.FileTitle))
        return {ReportExit::FileError, page.errorString()};
    return {};
}
