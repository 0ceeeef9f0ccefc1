#pragma once

#include "draw/Canvas.h"
#include "results/SummaryFigures.h"

// The whole summary screen (screen code 7) from its figures.
void DrawTeamSummary(Canvas &canvas, const SummaryFigures &figures);
