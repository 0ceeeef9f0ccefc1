#include "Report.h"

ReportOutcome ReportOpponent(ReportJob &, PrinterPage &)
{
    return {ReportExit::Usage, QStringLiteral("this printout is not available yet")};
}
