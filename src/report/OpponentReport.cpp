#include "report/Report.h"

#include "results/OpponentCore.h"

ReportOutcome ReportOpponent(ReportJob &job, PrinterPage &page)
{
    ProgramState &state = job.state;
    OpponentChoice choice;
    if (BuildOpponentChoice(state.season, choice) == 0)
        return {ReportExit::NothingToPrint, QStringLiteral("No opponents found.")};

    // Stored names may carry the editor's padding, which nobody types on a command line; a name
    // given as stored picks that one of names that differ in trailing spaces only.
    int position = 0;
    for (int k = 1; k <= choice.OpponentCount && position == 0; ++k)
        if (OpponentAt(choice, k) == job.argument)
            position = k;
    const QString wanted = WithoutTrailingSpaces(job.argument);
    for (int k = 1; k <= choice.OpponentCount && position == 0; ++k)
        if (WithoutTrailingSpaces(OpponentAt(choice, k)) == wanted)
            position = k;
    if (position == 0) {
        QString message = QStringLiteral("no opponent \"%1\" in this season; its opponents are:").arg(job.argument);
        for (const QString &name : OpponentListNames(choice))
            message += QStringLiteral("\n    ") + WithoutTrailingSpaces(name);
        return {ReportExit::Usage, message};
    }

    choice.ChosenOpponentIndex = position;
    choice.ChosenOpponent = OpponentAt(choice, position);
    OpponentResults results;
    ComputeOpponentResults(state.season, choice.ChosenOpponent, results);
    state.ResultsTitle = OpponentResultsTitle(results, choice.ChosenOpponent);
    if (!PrintOpponentResults(page, state.season, state.file.FileTitle, results, state.ResultsTitle))
        return {ReportExit::FileError, QStringLiteral("scorewell-report: %1").arg(page.errorString())};
    return {};
}
