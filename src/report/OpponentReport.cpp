#include "report/Report.h"

#include "results/OpponentFigures.h"
#include "results/OpponentList.h"
#include "results/OpponentPrintout.h"

ReportOutcome ReportOpponent(ReportJob &job, PrinterPage &page)
{
    ProgramState &state = job.state;
    OpponentChoice choice;
    BuildOpponentChoice(state.season, choice);
    if (const auto refusal = OpponentsRefusal(choice))
        return {ReportExit::NothingToPrint, refusal->message};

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
    if (!PrintOpponentResults(page, state.season, state.file.FileTitle, results))
        return {ReportExit::FileError, QStringLiteral("scorewell-report: %1").arg(page.errorString())};
    return {};
}
