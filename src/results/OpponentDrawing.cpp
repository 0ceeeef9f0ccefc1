#include "results/OpponentDrawing.h"

#include "draw/CellPrimitives.h"
#include "draw/Color.h"
#include "draw/NumberFormat.h"

#include <algorithm>

using namespace PaletteIndex;

void DrawOpponentChoice(Canvas &canvas)
{
    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, LightRed, Red, 6, 27, 15, 28);
    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, Yellow, 7, 41, QStringLiteral("WHICH OPPONENT?"));
    canvas.setFontBold(false);
}

void DrawOpponentResults(Canvas &canvas, const Season &season, const OpponentResults &r, double baseFontSize)
{
    const int v = r.windowRows();
    const double b = v + 5;
    const bool ties = season.TrackTies == 1;

    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, LightRed, Blue, 2, 15, 11 + v, 51);

    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, Yellow, 2.75, 40.5, r.ResultsTitle);
    canvas.setFontBold(false);

    PrintAtCell(canvas, Yellow, 4, 18, QStringLiteral("Game"));
    PrintAtCell(canvas, Yellow, 4, 24, QStringLiteral("Date"));
    PrintAtCell(canvas, Yellow, 4, 51, QStringLiteral("Note"));

    PrintAtCell(canvas, Yellow, b + 1, 18, QStringLiteral("Overall:"));
    PrintAtCell(canvas, Yellow, b + 1, 28, QStringLiteral("Home:"));
    PrintAtCell(canvas, Yellow, b + 1, 38, QStringLiteral("Away:"));
    PrintAtCell(canvas, Yellow, b + 1, 48, QStringLiteral("Average Score:"));
    for (double column : {18.0, 28.0, 38.0}) {
        PrintAtCell(canvas, LightCyan, b + 2, column, QStringLiteral("Won"));
        PrintAtCell(canvas, LightCyan, b + 3, column, QStringLiteral("Lost"));
        if (ties)
            PrintAtCell(canvas, LightCyan, b + 4, column, QStringLiteral("Tied"));
    }
    PrintAtCell(canvas, LightCyan, b + 2, 48, QStringLiteral("Team"));
    PrintAtCell(canvas, LightCyan, b + 3, 48, QStringLiteral("Opponent"));

    // The overall, home and away columns, a row each for won, lost and (with ties) tied.
    const std::array<OpponentRecord, 3> records = OpponentRecords(r);
    const double valueColumns[3] = {25.5, 35.5, 45.5};
    const std::pair<double, int OpponentRecord::*> valueRows[]
            = {{2, &OpponentRecord::won}, {3, &OpponentRecord::lost}, {4, &OpponentRecord::tied}};
    const QString count = QStringLiteral("#0");
    for (const auto &[offset, value] : valueRows) {
        if (offset == 4 && !ties)
            continue;
        for (int k = 0; k < 3; ++k)
            PrintRightAtCell(canvas, White, b + offset, valueColumns[k], FormatNumber(records[k].*value, count));
    }

    const QString average = QStringLiteral("##0.0");
    PrintRightAtCell(canvas, White, b + 2, 62.5, FormatNumber(r.OppTeamAverage, average));
    PrintRightAtCell(canvas, White, b + 3, 62.5, FormatNumber(r.OppOppAverage, average));

    DrawOpponentGameRows(canvas, season, r, baseFontSize);
}

CanvasArea OpponentGameWindowArea(const OpponentResults &r)
{
    // The top half a unit below 55, between the headings' line and the first game's: at 55 the
    // frame crossed the bottom of the headings' line.
    return {120.0, 55.5, 488.0, (4.0 + r.OppListBottom - r.OppListTop + 1) * CellHeight - 1.0};
}

void DrawOpponentGameRows(Canvas &canvas, const Season &season, const OpponentResults &r, double baseFontSize)
{
    canvas.setFontSize(0.9 * baseFontSize);
    const CanvasArea area = OpponentGameWindowArea(r);
    canvas.fillRect(area.x1, area.y1, area.x2, area.y2, PaletteColor(Blue));
    canvas.frameRect(area.x1, area.y1, area.x2, area.y2, PaletteColor(LightMagenta));

    const int last = std::min<int>(r.OppListBottom, OpponentResults::MaxEntries);
    for (int n = std::max(1, r.OppListTop); n <= last; ++n) {
        const double row = n - r.OppListTop + 5;
        const int g = r.OppGameNo[n];
        PrintRightAtCell(canvas, LightCyan, row, 19, FormatNumber(n, QStringLiteral("## ")));
        PrintRightAtCell(canvas, White, row, 22, FormatNumber(g, QStringLiteral("###")));
        PrintAtCell(canvas, White, row, 23, season.GameDate[g]);
        PrintAtCell(canvas, White, row, 30.5, HomeAwayText(season.HomeAway[g]));
        if (r.OppGameResult[n] >= 0) {
            PrintRightAtCell(canvas, White, row, 41, FormatNumber(season.TeamScore[g], QStringLiteral("##0")));
            PrintCenteredAtCell(canvas, White, row, 41.5, QStringLiteral("-"));
            PrintAtCell(canvas, White, row, 42, FormatNumber(season.OppScore[g], QStringLiteral("##0")));
            // Half a column left of 37: there it ran into a three-digit score on a 4:3 screen.
            PrintCenteredAtCell(canvas, LightCyan, row, 36.5, OpponentResultLetter(r.OppGameResult[n]));
        }
        PrintAtCell(canvas, White, row, 46, ShortenToWidth(canvas, season.GameNote[g], 15 * CellWidth));
    }
    canvas.setFontSize(baseFontSize);
}

bool ScrollOpponentGameRows(Canvas &canvas, const Season &season, OpponentResults &r, int value, double baseFontSize)
{
    // Every change of the window is drawn at once and every paint draws the window as it is,
    // so the rows on the canvas are those of the window before the move.
    if (!SetOpponentWindowTop(r, value))
        return false;
    DrawOpponentGameRows(canvas, season, r, baseFontSize);
    return true;
}
