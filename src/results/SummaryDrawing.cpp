#include "results/SummaryDrawing.h"

#include "draw/CellPrimitives.h"
#include "draw/Color.h"
#include "draw/NumberFormat.h"

namespace {

using namespace PaletteIndex;

QString Fmt(double value, const char *pattern)
{
    return FormatNumber(value, QString::fromLatin1(pattern));
}

// Right edges of a record line's values; `tied` is used only with ties tracked.
struct ValueColumns
{
    double won;
    double lost;
    double tied;
    double fraction;
};

// Where one line of the record goes: its row, its label and heads (left edges without ties;
// with ties all but the Tied head sit 4 columns further left), and its values.
struct RecordPlace
{
    double row;
    const char *label;
    double labelColumn;
    double wonHead;
    double lostHead;
    double tiedHead;
    const char *count;
    ValueColumns withoutTies;
    ValueColumns withTies;
};

// In the order of SummaryRecord.
// The wins and losses of a season of up to 200 games have three digits, and of the last 10 or
// 20 games two. A head and its count fill their columns on a 4:3 screen, where the layout's own
// columns ran "Won" and "Lost" into a count: the counts of rows 5 to 9 end half a column right
// of the layout's (39.5, 48, 41.5, 50 and with ties 35.5, 44, 37.5, 46), the losses of the
// last games three quarters (47.25) and with ties a quarter (43.25) right of it.
const RecordPlace RecordPlaces[SummaryRecordCount] = {
        {5, "Overall:", 23, 32, 40.5, 45.5, "##0", {40, 48.5, 0, 57}, {36, 44.5, 52, 61}},
        {6, "Home:", 23, 32, 40.5, 45.5, "##0", {40, 48.5, 0, 57}, {36, 44.5, 52, 61}},
        {7, "Away:", 23, 32, 40.5, 45.5, "##0", {40, 48.5, 0, 57}, {36, 44.5, 52, 61}},
        {9, "Predicted:", 23, 34, 42.5, 47.5, "##0", {42, 50.5, 0, 58}, {38, 46.5, 54, 62}},
        {11, "Last  5:", 24, 33, 40.5, 44.5, "#0", {39.75, 48, 0, 56}, {35.75, 43.5, 51.25, 60}},
        {12, "Last 10:", 24, 33, 40.5, 44.5, "#0", {39.75, 48, 0, 56}, {35.75, 43.5, 51.25, 60}},
        // The last-20 fraction with ties sits a quarter cell further right than the other two.
        {13, "Last 20:", 24, 33, 40.5, 44.5, "#0", {39.75, 48, 0, 56}, {35.75, 43.5, 51.25, 60.25}},
};

// A streak line, "(Home W 12 Away W 12)", is as wide as its columns on a 4:3 screen, where
// the layout's own columns (43, 60 and 63.5) ran "(Home" into its letter and "Away" into its
// letter and a two-digit length: "(Home" starts half a column further left (there is room
// after the overall length), the away letter and length with its ")" a quarter of a column
// further right (there is room before the panel's edge).
constexpr double StreakHomeColumn = 42.5;
constexpr double StreakAwayLetterColumn = 60.25;
constexpr double StreakAwayEndColumn = 63.75;

} // namespace

void DrawTeamSummary(Canvas &canvas, const SummaryFigures &f)
{
    const bool ties = f.tiesTracked;
    const double shift = ties ? 4.0 : 0.0;
    const int S = f.layout.StreakRowOffset;

    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, LightRed, Blue, 2, 17, f.layout.SummaryPanelRows, 48);

    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, Yellow, 3, 41, f.ResultsTitle);
    canvas.setFontBold(false);

    // Record labels and column heads.
    for (int i = 0; i < SummaryRecordCount; ++i) {
        const RecordPlace &p = RecordPlaces[i];
        if (!f.records[static_cast<std::size_t>(i)].shown)
            continue;
        PrintAtCell(canvas, Yellow, p.row, p.labelColumn - shift, QString::fromLatin1(p.label));
        PrintAtCell(canvas, LightCyan, p.row, p.wonHead - shift, QStringLiteral("Won"));
        PrintAtCell(canvas, LightCyan, p.row, p.lostHead - shift, QStringLiteral("Lost"));
        if (ties)
            PrintAtCell(canvas, LightCyan, p.row, p.tiedHead, QStringLiteral("Tied"));
    }

    // Streak and scoring labels.
    struct StreakLabels
    {
        QString head;
        QString word;
        QString homeLetter;
        QString awayLetter;
    };
    const StreakLabels streakRows[]
            = {{QStringLiteral("Current Streak:"),
                f.current.CurStreakWord,
                f.current.HomeStreakLetter,
                f.current.AwayStreakLetter},
               {QStringLiteral("Longest Streak:"), QStringLiteral("Won"), QStringLiteral("W"), QStringLiteral("W")},
               {QString(), QStringLiteral("Lost"), QStringLiteral("L"), QStringLiteral("L")}};
    for (int i = 0; i < 3; ++i) {
        const StreakLabels &l = streakRows[i];
        const double row = 2 + i + S;
        if (!l.head.isEmpty())
            PrintAtCell(canvas, Yellow, row, 19, l.head);
        PrintAtCell(canvas, LightCyan, row, 35, l.word);
        PrintAtCell(canvas, LightCyan, row, StreakHomeColumn, QStringLiteral("(Home"));
        PrintCenteredAtCell(canvas, Yellow, row, 50, l.homeLetter);
        PrintAtCell(canvas, LightCyan, row, 54, QStringLiteral("Away"));
        PrintCenteredAtCell(canvas, Yellow, row, StreakAwayLetterColumn, l.awayLetter);
        PrintAtCell(canvas, LightCyan, row, StreakAwayEndColumn, QStringLiteral(")"));
    }
    for (int r = 6; r <= 7; ++r) {
        const double row = r + S;
        PrintAtCell(canvas,
                    Yellow,
                    row,
                    20,
                    r == 6 ? QStringLiteral("Team Scoring:") : QStringLiteral("Opponent Scoring:"));
        PrintAtCell(canvas, LightCyan, row, 38, QStringLiteral("Ave"));
        PrintAtCell(canvas, LightCyan, row, 48, QStringLiteral("Hi"));
        PrintAtCell(canvas, LightCyan, row, 55, QStringLiteral("Lo"));
    }

    // Record values.
    for (int i = 0; i < SummaryRecordCount; ++i) {
        const RecordPlace &p = RecordPlaces[i];
        const RecordFigures &r = f.records[static_cast<std::size_t>(i)];
        if (!r.shown)
            continue;
        const ValueColumns &c = ties ? p.withTies : p.withoutTies;
        PrintRightAtCell(canvas, White, p.row, c.won, Fmt(r.won, p.count));
        PrintRightAtCell(canvas, White, p.row, c.lost, Fmt(r.lost, p.count));
        if (ties)
            PrintRightAtCell(canvas, White, p.row, c.tied, Fmt(r.tied, p.count));
        PrintRightAtCell(canvas, White, p.row, c.fraction, Fmt(r.fraction, "(0.##0)"));
    }

    // Streak and scoring values.
    const StreakFigures streaks[]
            = {{f.current.CurStreakLength, f.current.HomeStreakLength, f.current.AwayStreakLength},
               f.longestWin,
               f.longestLoss};
    for (int i = 0; i < 3; ++i) {
        const double row = 2 + i + S;
        PrintRightAtCell(canvas, White, row, 42, Fmt(streaks[i].overall, "#0"));
        PrintRightAtCell(canvas, White, row, 53.5, Fmt(streaks[i].home, "#0"));
        PrintRightAtCell(canvas, White, row, StreakAwayEndColumn, Fmt(streaks[i].away, "#0"));
    }
    const ScoringFigures scoring[] = {f.team, f.opponent};
    for (int i = 0; i < 2; ++i) {
        const double row = 6 + i + S;
        PrintRightAtCell(canvas, White, row, 47, Fmt(scoring[i].average, "##0.0"));
        PrintRightAtCell(canvas, White, row, 54, Fmt(scoring[i].high, "##0"));
        PrintRightAtCell(canvas, White, row, 61, Fmt(scoring[i].low, "##0"));
    }
}
