#include "report/ReportDrawing.h"

// What the report command looks up after loading this module.
extern "C" __attribute__((visibility("default"))) const ReportDrawing *ScorewellReportDrawing()
{
    return &ReportDrawingOutputs();
}
