#include "Report.h"

ReportOutcome ReportPlot(ReportJob &, PrinterPage &)
{
    return {ReportExit::Usage, QStringLiteral("this printout is not available yet")};
}
