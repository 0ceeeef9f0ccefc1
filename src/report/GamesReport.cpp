#include "Report.h"

ReportOutcome ReportGames(ReportJob &, PrinterPage &)
{
    return {ReportExit::Usage, QStringLiteral("this printout is not available yet")};
}
