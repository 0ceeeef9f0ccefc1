#include "Report.h"

ReportOutcome ReportSummary(ReportJob &, PrinterPage &)
{
    return {ReportExit::Usage, QStringLiteral("this printout is not available yet")};
}
