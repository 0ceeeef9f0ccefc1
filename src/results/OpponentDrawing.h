#pragma once

#include "draw/Canvas.h"
#include "results/OpponentFigures.h"
#include "season/Season.h"

// The opponent choice (screen code 8): the panel the list box lies on.
void DrawOpponentChoice(Canvas &canvas);
// The opponent results (screen code 9), the whole of it: panel, title, summary, game rows.
void DrawOpponentResults(Canvas &canvas, const Season &season, const OpponentResults &results, double baseFontSize);
// The game window rows the results' window shows.
void DrawOpponentGameRows(Canvas &canvas, const Season &season, const OpponentResults &results, double baseFontSize);
// The canvas rectangle the game window rows cover.
CanvasArea OpponentGameWindowArea(const OpponentResults &results);

// Scrolling the game window to `value`: its rows are drawn again only when the entries shown
// changed, the panel and the summary stay. Returns whether anything was drawn.
bool ScrollOpponentGameRows(
        Canvas &canvas, const Season &season, OpponentResults &results, int value, double baseFontSize);
