#include "results/SummaryCore.h"

#include "draw/CellPrimitives.h"
#include "draw/NumberFormat.h"
#include "results/PrintFrame.h"

namespace {

constexpr int PrintMargin = 15;

constexpr int Yellow = 14;
constexpr int LightCyan = 11;
constexpr int White = 15;

// The fractions and averages of the summary, from the counts, so that halves round up even
// where a double cannot hold them exactly.
struct SummaryFigures
{
    int k = 0;
    int wins = 0;
    int ties = 0;
    double overall = 0;
    double home = 0;
    double away = 0;
    double predicted = 0;
    double last5 = 0;
    double last10 = 0;
    double last20 = 0;
    double teamAverage = 0;
    double oppAverage = 0;
};

double SideRatio(int count, int games)
{
    return games != 0 ? RoundedRatio(count, games, 3) : 0.0;
}

SummaryFigures Figures(const Statistics &s)
{
    SummaryFigures f;
    f.k = s.PlayedGames;
    f.wins = s.HomeWins + s.AwayWins;
    f.ties = s.HomeTies + s.AwayTies;
    f.overall = RoundedRatio(f.wins, f.k, 3);
    f.home = SideRatio(s.HomeWins, s.HomeGames);
    f.away = SideRatio(s.AwayWins, s.AwayGames);
    // Home and away weigh equally: (HomeWins / HomeGames + AwayWins / AwayGames) / 2.
    const long long b = s.HomeGames != 0 ? s.HomeGames : 1;
    const long long a = s.HomeGames != 0 ? s.HomeWins : 0;
    const long long d = s.AwayGames != 0 ? s.AwayGames : 1;
    const long long c = s.AwayGames != 0 ? s.AwayWins : 0;
    f.predicted = RoundedRatio(a * d + c * b, 2 * b * d, 3);
    f.last5 = RoundedRatio(s.Last5Pct, 100, 3);
    f.last10 = RoundedRatio(s.Last10Pct, 100, 3);
    f.last20 = RoundedRatio(s.Last20Pct, 100, 3);
    f.teamAverage = RoundedRatio(s.TeamPoints, f.k, 1);
    f.oppAverage = RoundedRatio(s.OppPoints, f.k, 1);
    return f;
}

QString Fmt(double value, const char *pattern)
{
    return FormatNumber(value, QString::fromLatin1(pattern));
}

// One last-N line of the record: label and the three or four values.
struct WindowRow
{
    double row;
    const char *label;
    int window;
    int wins;
    int ties;
    double fraction;
};

} // namespace

SummaryLayout SummaryLayoutFor(int playedGames)
{
    if (playedGames > 20)
        return {22, 13};
    if (playedGames > 10)
        return {21, 12};
    if (playedGames > 5)
        return {20, 11};
    return {18, 9};
}

double SummaryButtonTop(const SummaryLayout &layout)
{
    return (layout.StreakRowOffset + 7.75) * 14.0;
}

StreakDisplay SummaryStreaks(const Statistics &s)
{
    StreakDisplay d;
    d.CurStreakWord = QStringLiteral("Won ");
    d.CurStreakLength = s.CurWinStreak;
    if (s.CurLossStreak != 0) {
        d.CurStreakWord = QStringLiteral("Lost");
        d.CurStreakLength = -s.CurLossStreak;
    }
    d.HomeStreakLetter = QStringLiteral("W");
    d.HomeStreakLength = s.HomeCurWinStreak;
    if (s.HomeCurLossStreak != 0) {
        d.HomeStreakLetter = QStringLiteral("L");
        d.HomeStreakLength = -s.HomeCurLossStreak;
    }
    d.AwayStreakLetter = QStringLiteral("W");
    d.AwayStreakLength = s.AwayCurWinStreak;
    if (s.AwayCurLossStreak != 0) {
        d.AwayStreakLetter = QStringLiteral("L");
        d.AwayStreakLength = -s.AwayCurLossStreak;
    }
    return d;
}

QString SummaryResultsTitle(const Season &season, const Statistics &stats)
{
    return QStringLiteral("RESULTS AFTER %1 OF %2 GAMES:").arg(stats.PlayedGames).arg(season.NumGames);
}

double RoundedRatio(long long num, long long den, int decimals)
{
    if (den <= 0)
        return 0.0;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long scaled = (2 * num * scale + den) / (2 * den);
    return double(scaled) / double(scale);
}

void DrawTeamSummary(Canvas &canvas, ProgramState &state)
{
    const Season &season = state.season;
    const Statistics &s = state.stats;
    const SummaryLayout layout = SummaryLayoutFor(s.PlayedGames);
    const SummaryFigures f = Figures(s);
    const int T = season.TrackTies == 1 ? 1 : 0;
    const double shift = 4.0 * T;
    const int S = layout.StreakRowOffset;

    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, 12, 1, 2, 17, layout.SummaryPanelRows, 48);

    state.ResultsTitle = SummaryResultsTitle(season, s);
    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, Yellow, 3, 41, state.ResultsTitle);
    canvas.setFontBold(false);

    // Record labels and column heads.
    struct RecordLabel
    {
        double row;
        const char *label;
        bool shown;
    };
    const RecordLabel records[] = {{5, "Overall:", true}, {6, "Home:", true}, {7, "Away:", true}};
    for (const RecordLabel &r : records) {
        PrintAtCell(canvas, Yellow, r.row, 23 - shift, QString::fromLatin1(r.label));
        PrintAtCell(canvas, LightCyan, r.row, 32 - shift, QStringLiteral("Won"));
        PrintAtCell(canvas, LightCyan, r.row, 40.5 - shift, QStringLiteral("Lost"));
        if (T == 1)
            PrintAtCell(canvas, LightCyan, r.row, 45.5, QStringLiteral("Tied"));
    }
    PrintAtCell(canvas, Yellow, 9, 23 - shift, QStringLiteral("Predicted:"));
    PrintAtCell(canvas, LightCyan, 9, 34 - shift, QStringLiteral("Won"));
    PrintAtCell(canvas, LightCyan, 9, 42.5 - shift, QStringLiteral("Lost"));
    if (T == 1)
        PrintAtCell(canvas, LightCyan, 9, 47.5, QStringLiteral("Tied"));
    const RecordLabel windows[] = {{11, "Last  5:", s.PlayedGames > 5},
                                   {12, "Last 10:", s.PlayedGames > 10},
                                   {13, "Last 20:", s.PlayedGames > 20}};
    for (const RecordLabel &r : windows) {
        if (!r.shown)
            continue;
        PrintAtCell(canvas, Yellow, r.row, 24 - shift, QString::fromLatin1(r.label));
        PrintAtCell(canvas, LightCyan, r.row, 33 - shift, QStringLiteral("Won"));
        PrintAtCell(canvas, LightCyan, r.row, 40.5 - shift, QStringLiteral("Lost"));
        if (T == 1)
            PrintAtCell(canvas, LightCyan, r.row, 44.5, QStringLiteral("Tied"));
    }

    // Streak and scoring labels.
    const StreakDisplay streaks = SummaryStreaks(s);
    struct StreakLabels
    {
        QString head;
        QString word;
        QString homeLetter;
        QString awayLetter;
    };
    const StreakLabels streakRows[]
            = {{QStringLiteral("Current Streak:"),
                streaks.CurStreakWord,
                streaks.HomeStreakLetter,
                streaks.AwayStreakLetter},
               {QStringLiteral("Longest Streak:"), QStringLiteral("Won"), QStringLiteral("W"), QStringLiteral("W")},
               {QString(), QStringLiteral("Lost"), QStringLiteral("L"), QStringLiteral("L")}};
    for (int i = 0; i < 3; ++i) {
        const StreakLabels &l = streakRows[i];
        const double row = 2 + i + S;
        if (!l.head.isEmpty())
            PrintAtCell(canvas, Yellow, row, 19, l.head);
        PrintAtCell(canvas, LightCyan, row, 35, l.word);
        PrintAtCell(canvas, LightCyan, row, 43, QStringLiteral("(Home"));
        PrintCenteredAtCell(canvas, Yellow, row, 50, l.homeLetter);
        PrintAtCell(canvas, LightCyan, row, 54, QStringLiteral("Away"));
        PrintCenteredAtCell(canvas, Yellow, row, 60, l.awayLetter);
        PrintAtCell(canvas, LightCyan, row, 63.5, QStringLiteral(")"));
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
    const int k = f.k;
    const WindowRow lastN[] = {{11, "", 5, s.Last5Wins, s.Last5Ties, f.last5},
                               {12, "", 10, s.Last10Wins, s.Last10Ties, f.last10},
                               {13, "", 20, s.Last20Wins, s.Last20Ties, f.last20}};
    if (T == 0) {
        PrintRightAtCell(canvas, White, 5, 39.5, Fmt(f.wins, "##0"));
        PrintRightAtCell(canvas, White, 5, 48, Fmt(k - f.wins, "##0"));
        PrintRightAtCell(canvas, White, 5, 57, Fmt(f.overall, "(0.##0)"));
        PrintRightAtCell(canvas, White, 6, 39.5, Fmt(s.HomeWins, "##0"));
        PrintRightAtCell(canvas, White, 6, 48, Fmt(s.HomeGames - s.HomeWins, "##0"));
        PrintRightAtCell(canvas, White, 6, 57, Fmt(f.home, "(0.##0)"));
        PrintRightAtCell(canvas, White, 7, 39.5, Fmt(s.AwayWins, "##0"));
        PrintRightAtCell(canvas, White, 7, 48, Fmt(s.AwayGames - s.AwayWins, "##0"));
        PrintRightAtCell(canvas, White, 7, 57, Fmt(f.away, "(0.##0)"));
        PrintRightAtCell(canvas, White, 9, 41.5, Fmt(s.PredictedWins, "##0"));
        PrintRightAtCell(canvas, White, 9, 50, Fmt(season.NumGames - s.PredictedWins, "##0"));
        PrintRightAtCell(canvas, White, 9, 58, Fmt(f.predicted, "(0.##0)"));
        for (const WindowRow &w : lastN) {
            if (k <= w.window)
                continue;
            PrintRightAtCell(canvas, White, w.row, 39.75, Fmt(w.wins, "#0"));
            PrintRightAtCell(canvas, White, w.row, 47.25, Fmt(w.window - w.wins, "#0"));
            PrintRightAtCell(canvas, White, w.row, 56, Fmt(w.fraction, "(0.##0)"));
        }
    } else {
        PrintRightAtCell(canvas, White, 5, 35.5, Fmt(f.wins, "##0"));
        PrintRightAtCell(canvas, White, 5, 44, Fmt(k - f.wins - f.ties, "##0"));
        PrintRightAtCell(canvas, White, 5, 52, Fmt(f.ties, "##0"));
        PrintRightAtCell(canvas, White, 5, 61, Fmt(f.overall, "(0.##0)"));
        PrintRightAtCell(canvas, White, 6, 35.5, Fmt(s.HomeWins, "##0"));
        PrintRightAtCell(canvas, White, 6, 44, Fmt(s.HomeGames - s.HomeWins - s.HomeTies, "##0"));
        PrintRightAtCell(canvas, White, 6, 52, Fmt(s.HomeTies, "##0"));
        PrintRightAtCell(canvas, White, 6, 61, Fmt(f.home, "(0.##0)"));
        PrintRightAtCell(canvas, White, 7, 35.5, Fmt(s.AwayWins, "##0"));
        PrintRightAtCell(canvas, White, 7, 44, Fmt(s.AwayGames - s.AwayWins - s.AwayTies, "##0"));
        PrintRightAtCell(canvas, White, 7, 52, Fmt(s.AwayTies, "##0"));
        PrintRightAtCell(canvas, White, 7, 61, Fmt(f.away, "(0.##0)"));
        PrintRightAtCell(canvas, White, 9, 37.5, Fmt(s.PredictedWins, "##0"));
        PrintRightAtCell(canvas, White, 9, 46, Fmt(season.NumGames - s.PredictedWins - s.PredictedTies, "##0"));
        PrintRightAtCell(canvas, White, 9, 54, Fmt(s.PredictedTies, "##0"));
        PrintRightAtCell(canvas, White, 9, 62, Fmt(f.predicted, "(0.##0)"));
        for (const WindowRow &w : lastN) {
            if (k <= w.window)
                continue;
            PrintRightAtCell(canvas, White, w.row, 35.75, Fmt(w.wins, "#0"));
            PrintRightAtCell(canvas, White, w.row, 43.25, Fmt(w.window - w.wins - w.ties, "#0"));
            PrintRightAtCell(canvas, White, w.row, 51.25, Fmt(w.ties, "#0"));
            // The last-20 fraction sits a quarter cell further right than the other two.
            PrintRightAtCell(canvas, White, w.row, w.window == 20 ? 60.25 : 60, Fmt(w.fraction, "(0.##0)"));
        }
    }

    // Streak and scoring values.
    PrintRightAtCell(canvas, White, 2 + S, 42, Fmt(streaks.CurStreakLength, "#0"));
    PrintRightAtCell(canvas, White, 2 + S, 53.5, Fmt(streaks.HomeStreakLength, "#0"));
    PrintRightAtCell(canvas, White, 2 + S, 63.5, Fmt(streaks.AwayStreakLength, "#0"));
    PrintRightAtCell(canvas, White, 3 + S, 42, Fmt(s.LongestWinStreak, "#0"));
    PrintRightAtCell(canvas, White, 3 + S, 53.5, Fmt(s.HomeLongestWin, "#0"));
    PrintRightAtCell(canvas, White, 3 + S, 63.5, Fmt(s.AwayLongestWin, "#0"));
    PrintRightAtCell(canvas, White, 4 + S, 42, Fmt(s.LongestLossStreak, "#0"));
    PrintRightAtCell(canvas, White, 4 + S, 53.5, Fmt(s.HomeLongestLoss, "#0"));
    PrintRightAtCell(canvas, White, 4 + S, 63.5, Fmt(s.AwayLongestLoss, "#0"));
    PrintRightAtCell(canvas, White, 6 + S, 47, Fmt(f.teamAverage, "##0.0"));
    PrintRightAtCell(canvas, White, 6 + S, 54, Fmt(s.TeamHigh, "##0"));
    PrintRightAtCell(canvas, White, 6 + S, 61, Fmt(s.TeamLow, "##0"));
    PrintRightAtCell(canvas, White, 7 + S, 47, Fmt(f.oppAverage, "##0.0"));
    PrintRightAtCell(canvas, White, 7 + S, 54, Fmt(s.OppHigh, "##0"));
    PrintRightAtCell(canvas, White, 7 + S, 61, Fmt(s.OppLow, "##0"));
}

bool PrintTeamSummary(PrinterPage &page, ProgramState &state)
{
    const Season &season = state.season;
    const Statistics &s = state.stats;
    const SummaryFigures f = Figures(s);
    const QString M(PrintMargin, u' ');
    const int k = f.k;
    const bool ties = season.TrackTies == 1;

    PrintHeaderBlock(page, PrintMargin, state.file.FileTitle);
    page.printLine();
    state.ResultsTitle = SummaryResultsTitle(season, s);
    page.printLine(M + QString(13, u' ') + state.ResultsTitle);
    page.printLine();

    struct Side
    {
        const char *label;
        int wins;
        int ties;
        int games;
        double fraction;
    };
    const Side sides[] = {{"Overall: Won ", f.wins, f.ties, k, f.overall},
                          {"Home:    Won ", s.HomeWins, s.HomeTies, s.HomeGames, f.home},
                          {"Away:    Won ", s.AwayWins, s.AwayTies, s.AwayGames, f.away}};
    const WindowRow lastN[] = {{0, "Last  5: Won ", 5, s.Last5Wins, s.Last5Ties, f.last5},
                               {0, "Last 10: Won ", 10, s.Last10Wins, s.Last10Ties, f.last10},
                               {0, "Last 20: Won ", 20, s.Last20Wins, s.Last20Ties, f.last20}};
    if (!ties) {
        for (const Side &d : sides)
            page.printLine(M + QStringLiteral("       ") + QString::fromLatin1(d.label) + Fmt(d.wins, "##0")
                           + QStringLiteral(" Lost ") + Fmt(d.games - d.wins, "##0") + Fmt(d.fraction, "  (0.#00)"));
        page.printLine();
        page.printLine(M + QStringLiteral("       Predicted: Won ") + Fmt(s.PredictedWins, "##0")
                       + QStringLiteral(" Lost ") + Fmt(season.NumGames - s.PredictedWins, "##0")
                       + Fmt(f.predicted, " (0.##0)"));
        for (const WindowRow &w : lastN) {
            if (k <= w.window)
                continue;
            if (w.window == 5)
                page.printLine();
            page.printLine(M + QStringLiteral("        ") + QString::fromLatin1(w.label) + Fmt(w.wins, "#0")
                           + QStringLiteral(" Lost ") + Fmt(w.window - w.wins, "#0") + Fmt(w.fraction, "  (0.#00)"));
        }
    } else {
        for (const Side &d : sides)
            page.printLine(M + QStringLiteral("   ") + QString::fromLatin1(d.label) + Fmt(d.wins, "##0")
                           + QStringLiteral(" Lost ") + Fmt(d.games - d.wins - d.ties, "##0") + QStringLiteral(" Tied ")
                           + Fmt(d.ties, "#0") + Fmt(d.fraction, "  (0.#00)"));
        page.printLine();
        page.printLine(M + QStringLiteral("   Predicted: Won ") + Fmt(s.PredictedWins, "##0") + QStringLiteral(" Lost ")
                       + Fmt(season.NumGames - s.PredictedWins - s.PredictedTies, "##0") + QStringLiteral(" Tied ")
                       + Fmt(s.PredictedTies, "#0") + Fmt(f.predicted, "  (0.##0)"));
        for (const WindowRow &w : lastN) {
            if (k <= w.window)
                continue;
            if (w.window == 5)
                page.printLine();
            page.printLine(M + QStringLiteral("    ") + QString::fromLatin1(w.label) + Fmt(w.wins, "#0")
                           + QStringLiteral(" Lost ") + Fmt(w.window - w.wins - w.ties, "#0") + QStringLiteral(" Tied ")
                           + Fmt(w.ties, "#0") + Fmt(w.fraction, "  (0.#00)"));
        }
    }
    page.printLine();

    const StreakDisplay streaks = SummaryStreaks(s);
    page.printLine(M + QStringLiteral("   Current Streak: ") + streaks.CurStreakWord
                   + Fmt(streaks.CurStreakLength, " #0") + QStringLiteral(" (Home ") + streaks.HomeStreakLetter
                   + Fmt(streaks.HomeStreakLength, "#0") + QStringLiteral(" Away ") + streaks.AwayStreakLetter
                   + Fmt(streaks.AwayStreakLength, "#0)"));
    page.printLine(M + QStringLiteral("   Longest Streak: Won  ") + Fmt(s.LongestWinStreak, "#0")
                   + QStringLiteral(" (Home W") + Fmt(s.HomeLongestWin, "#0") + QStringLiteral(" Away W")
                   + Fmt(s.AwayLongestWin, "#0)"));
    page.printLine(M + QStringLiteral("                   Lost ") + Fmt(s.LongestLossStreak, "#0")
                   + QStringLiteral(" (Home L") + Fmt(s.HomeLongestLoss, "#0") + QStringLiteral(" Away L")
                   + Fmt(s.AwayLongestLoss, "#0)"));
    page.printLine();
    page.printLine(M + QStringLiteral("    Team Scoring:     Ave ") + Fmt(f.teamAverage, "##0.0 ")
                   + QStringLiteral("Hi ") + Fmt(s.TeamHigh, "##0") + QStringLiteral(" Lo ") + Fmt(s.TeamLow, "##0"));
    page.printLine(M + QStringLiteral("    Opponent Scoring: Ave ") + Fmt(f.oppAverage, "##0.0 ")
                   + QStringLiteral("Hi ") + Fmt(s.OppHigh, "##0") + QStringLiteral(" Lo ") + Fmt(s.OppLow, "##0"));
    return EndPrintout(page);
}
