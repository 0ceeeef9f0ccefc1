#pragma once

#include "report/ReportDrawing.h"
#include "support/ReportRun.h"

// The report command in this process with the outputs that draw linked in, as the command
// has them from its module (for tests that link report_drawing).
inline ReportRun RunHere(const QStringList &arguments)
{
    return RunReportHere(arguments, &ReportDrawingOutputs());
}

// A team file of samples/.
inline QString Sample(const char *name)
{
    return QStringLiteral(SCOREWELL_SAMPLES "/") + QLatin1String(name);
}
