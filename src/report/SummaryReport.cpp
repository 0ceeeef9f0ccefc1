#include "report/Report.h"

#include "results/SummaryCore.h"

ReportOutcome ReportSummary(ReportJob &job, PrinterPage &page)
{
    ProgramState &state = job.state;
    if (state.season.LastResultGame == 0)
        return {ReportExit::NothingToPrint, QStringLiteral("No results found.")};
    ComputeStatistics(state.season, state.stats);
    if (state.stats.PlayedGames == 0)
        return {ReportExit::NothingToPrint, QStringLiteral("No game results found.")};
    if (!PrintTeamSummary(page, state))
        return {ReportExit::FileError, page.errorString()};
    return {};
}
