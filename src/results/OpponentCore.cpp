#include "results/OpponentCore.h"

#include "draw/CellPrimitives.h"
#include "draw/NumberFormat.h"
#include "results/PrintFrame.h"
#include "season/Cp1252.h"

#include <algorithm>

namespace {

// Names sort by the codes they are stored with in the team file; two texts that only differ in
// characters the file cannot hold still need a fixed order, so the text itself decides then.
struct SortKey
{
    QByteArray codes;
    QString text;
};

bool Less(const SortKey &a, const SortKey &b)
{
    if (a.codes != b.codes)
        return a.codes < b.codes;
    return a.text < b.text;
}

// Overwrites the line so that `text` ends at 1-based `column`.
void PlaceEndingAt(QString &line, int column, const QString &text)
{
    const int start = std::max(0, column - int(text.size()));
    if (line.size() < start + text.size())
        line = line.leftJustified(start + text.size(), u' ');
    line.replace(start, text.size(), text);
}

QString ResultLetter(int result)
{
    switch (result) {
    case 0:
        return QStringLiteral("L");
    case 1:
        return QStringLiteral("W");
    default:
        return QStringLiteral("T");
    }
}

int OverallWins(const OpponentResults &r)
{
    return r.OppHomeWins + r.OppAwayWins;
}
int OverallLosses(const OpponentResults &r)
{
    return r.OppPlayed - (r.OppHomeWins + r.OppAwayWins + r.OppHomeTies + r.OppAwayTies);
}
int HomeLosses(const OpponentResults &r)
{
    return r.OppHomeGames - r.OppHomeWins - r.OppHomeTies;
}
int AwayLosses(const OpponentResults &r)
{
    return r.OppAwayGames - r.OppAwayWins - r.OppAwayTies;
}

} // namespace

bool IsBlankOpponent(const QString &name)
{
    static const QString EmptyField(18, u' ');
    return name.isEmpty() || name == EmptyField;
}

QString WithoutTrailingSpaces(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

int BuildOpponentChoice(const Season &season, OpponentChoice &choice)
{
    const int games = std::clamp<int>(season.NumGames, 0, Season::Capacity - 1);
    choice.ChosenOpponentIndex = 1;
    choice.ChosenOpponent.clear();
    choice.OpponentCount = 0;
    choice.OpponentNames.assign(std::size_t(games) + 1, QString());
    choice.OpponentOrder.assign(std::size_t(games) + 2, 0);
    choice.OpponentOrder[1] = 1;

    std::vector<SortKey> keys(std::size_t(games) + 1);
    auto &order = choice.OpponentOrder;
    for (int i = 1; i <= games; ++i) {
        const QString &name = season.Opponent[i];
        if (IsBlankOpponent(name))
            continue;
        const int n = ++choice.OpponentCount;
        choice.OpponentNames[n] = name;
        keys[n] = {EncodeCp1252(name), name};
        if (n == 1) {
            order[1] = 1;
        } else if (Less(keys[n], keys[order[n - 1]])) {
            int j = 1;
            while (Less(keys[order[j]], keys[n]))
                ++j;
            for (int k = n - 1; k >= j; --k)
                order[k + 1] = order[k];
            order[j] = n;
        } else {
            order[n] = n;
        }
    }
    if (choice.OpponentCount == 0)
        return 0;

    int kept = 1;
    for (int k = 2; k <= choice.OpponentCount; ++k) {
        if (choice.OpponentNames[order[k]] != choice.OpponentNames[order[kept]])
            order[++kept] = order[k];
    }
    choice.OpponentCount = kept;
    return kept;
}

QStringList OpponentListNames(const OpponentChoice &choice)
{
    QStringList names;
    for (int k = 1; k <= choice.OpponentCount; ++k)
        names << choice.OpponentNames[choice.OpponentOrder[k]];
    return names;
}

QString OpponentAt(const OpponentChoice &choice, int position)
{
    if (position < 1 || position > choice.OpponentCount)
        return {};
    return choice.OpponentNames[choice.OpponentOrder[position]];
}

void ComputeOpponentResults(const Season &season, const QString &chosenOpponent, OpponentResults &r)
{
    r = OpponentResults();
    const int games = std::clamp<int>(season.NumGames, 0, Season::Capacity - 1);
    for (int i = 1; i <= games; ++i) {
        if (season.Opponent[i] != chosenOpponent)
            continue;
        // Past 40 games the last entry is reused, so it ends up holding the last such game.
        if (r.OppGameCount < OpponentResults::MaxEntries)
            ++r.OppGameCount;
        const int entry = r.OppGameCount;
        r.OppGameNo[entry] = std::int16_t(i);
        r.OppGameResult[entry] = -1;
        if (!season.isPlayed(i))
            continue;
        ++r.OppPlayed;
        r.OppTeamPoints += season.TeamScore[i];
        r.OppOppPoints += season.OppScore[i];
        const int result = season.TeamScore[i] > season.OppScore[i] ? 1
                : season.TeamScore[i] == season.OppScore[i]         ? 2
                                                                    : 0;
        r.OppGameResult[entry] = std::int16_t(result);
        std::int16_t &played = season.isHome(i) ? r.OppHomeGames : r.OppAwayGames;
        std::int16_t &wins = season.isHome(i) ? r.OppHomeWins : r.OppAwayWins;
        std::int16_t &ties = season.isHome(i) ? r.OppHomeTies : r.OppAwayTies;
        ++played;
        if (result == 1)
            ++wins;
        else if (result == 2)
            ++(season.TrackTies == 1 ? ties : wins);
    }
    if (r.OppPlayed > 0) {
        r.OppTeamAverage = double(r.OppTeamPoints) / r.OppPlayed;
        r.OppOppAverage = double(r.OppOppPoints) / r.OppPlayed;
    }
    r.OppListTop = 1;
    r.OppListBottom = r.windowRows();
}

QString OpponentResultsTitle(const OpponentResults &r, const QString &chosenOpponent)
{
    QString title = QStringLiteral(" %1 Scheduled Game").arg(r.OppGameCount);
    if (r.OppGameCount > 1)
        title += u's';
    title += QStringLiteral(" with ") + chosenOpponent;
    return WithoutTrailingSpaces(title);
}

void SetOpponentWindowTop(OpponentResults &r, int value)
{
    r.OppListTop = value;
    r.OppListBottom = r.OppListTop + OpponentResults::OppWindowRows - 1;
    if (r.OppListBottom > r.OppGameCount) {
        r.OppListBottom = r.OppGameCount;
        r.OppListTop = r.OppListBottom - (OpponentResults::OppWindowRows - 1);
        if (r.OppListTop < 1)
            r.OppListTop = 1;
    }
}

void DrawOpponentChoice(Canvas &canvas)
{
    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, 12, 4, 6, 27, 15, 28);
    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, 14, 7, 41, QStringLiteral("WHICH OPPONENT?"));
    canvas.setFontBold(false);
}

void DrawOpponentResults(Canvas &canvas,
                         const Season &season,
                         OpponentResults &r,
                         const QString &chosenOpponent,
                         QString &resultsTitle,
                         double baseFontSize)
{
    const int v = r.windowRows();
    const double b = v + 5;

    ClearBox(canvas, 1, 28, 25, 50);
    DrawShadowPanel(canvas, 12, 1, 2, 15, 11 + v, 51);

    resultsTitle = OpponentResultsTitle(r, chosenOpponent);
    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, 14, 2.75, 40.5, resultsTitle);
    canvas.setFontBold(false);

    PrintAtCell(canvas, 14, 4, 18, QStringLiteral("Game"));
    PrintAtCell(canvas, 14, 4, 24, QStringLiteral("Date"));
    PrintAtCell(canvas, 14, 4, 51, QStringLiteral("Note"));

    PrintAtCell(canvas, 14, b + 1, 18, QStringLiteral("Overall:"));
    PrintAtCell(canvas, 14, b + 1, 28, QStringLiteral("Home:"));
    PrintAtCell(canvas, 14, b + 1, 38, QStringLiteral("Away:"));
    PrintAtCell(canvas, 14, b + 1, 48, QStringLiteral("Average Score:"));
    for (double column : {18.0, 28.0, 38.0}) {
        PrintAtCell(canvas, 11, b + 2, column, QStringLiteral("Won"));
        PrintAtCell(canvas, 11, b + 3, column, QStringLiteral("Lost"));
        if (season.TrackTies == 1)
            PrintAtCell(canvas, 11, b + 4, column, QStringLiteral("Tied"));
    }
    PrintAtCell(canvas, 11, b + 2, 48, QStringLiteral("Team"));
    PrintAtCell(canvas, 11, b + 3, 48, QStringLiteral("Opponent"));

    const QString count = QStringLiteral("#0");
    PrintRightAtCell(canvas, 15, b + 2, 25.5, FormatNumber(OverallWins(r), count));
    PrintRightAtCell(canvas, 15, b + 2, 35.5, FormatNumber(r.OppHomeWins, count));
    PrintRightAtCell(canvas, 15, b + 2, 45.5, FormatNumber(r.OppAwayWins, count));
    PrintRightAtCell(canvas, 15, b + 3, 25.5, FormatNumber(OverallLosses(r), count));
    PrintRightAtCell(canvas, 15, b + 3, 35.5, FormatNumber(HomeLosses(r), count));
    PrintRightAtCell(canvas, 15, b + 3, 45.5, FormatNumber(AwayLosses(r), count));
    if (season.TrackTies == 1) {
        PrintRightAtCell(canvas, 15, b + 4, 25.5, FormatNumber(r.OppHomeTies + r.OppAwayTies, count));
        PrintRightAtCell(canvas, 15, b + 4, 35.5, FormatNumber(r.OppHomeTies, count));
        PrintRightAtCell(canvas, 15, b + 4, 45.5, FormatNumber(r.OppAwayTies, count));
    }

    const QString average = QStringLiteral("##0.0");
    PrintRightAtCell(canvas, 15, b + 2, 62.5, FormatNumber(r.OppTeamAverage, average));
    PrintRightAtCell(canvas, 15, b + 3, 62.5, FormatNumber(r.OppOppAverage, average));

    r.OppDrawnTop = 0;
    r.OppDrawnBottom = 0;
    DrawOpponentGameRows(canvas, season, r, baseFontSize);
}

CanvasArea OpponentGameWindowArea(const OpponentResults &r)
{
    return {120.0, 55.0, 488.0, (4.0 + r.OppListBottom - r.OppListTop + 1) * CellHeight - 1.0};
}

void DrawOpponentGameRows(Canvas &canvas, const Season &season, OpponentResults &r, double baseFontSize)
{
    if (r.OppListTop == r.OppDrawnTop && r.OppListBottom == r.OppDrawnBottom)
        return;
    canvas.setFontSize(0.9 * baseFontSize);
    const CanvasArea area = OpponentGameWindowArea(r);
    canvas.fillRect(area.x1, area.y1, area.x2, area.y2, PaletteColor(1));
    canvas.frameRect(area.x1, area.y1, area.x2, area.y2, PaletteColor(13));

    const int last = std::min<int>(r.OppListBottom, OpponentResults::MaxEntries);
    for (int n = std::max(1, r.OppListTop); n <= last; ++n) {
        const double row = n - r.OppListTop + 5;
        const int g = r.OppGameNo[n];
        PrintRightAtCell(canvas, 11, row, 19, FormatNumber(n, QStringLiteral("## ")));
        PrintRightAtCell(canvas, 15, row, 22, FormatNumber(g, QStringLiteral("###")));
        PrintAtCell(canvas, 15, row, 23, season.GameDate[g]);
        PrintAtCell(canvas, 15, row, 30.5, HomeAwayText(season.HomeAway[g]));
        if (r.OppGameResult[n] >= 0) {
            PrintRightAtCell(canvas, 15, row, 41, FormatNumber(season.TeamScore[g], QStringLiteral("##0")));
            PrintCenteredAtCell(canvas, 15, row, 41.5, QStringLiteral("-"));
            PrintAtCell(canvas, 15, row, 42, FormatNumber(season.OppScore[g], QStringLiteral("##0")));
            PrintCenteredAtCell(canvas, 11, row, 37, ResultLetter(r.OppGameResult[n]));
        }
        PrintAtCell(canvas, 15, row, 46, ShortenToWidth(canvas, season.GameNote[g], 15 * CellWidth));
    }

    r.OppDrawnTop = r.OppListTop;
    r.OppDrawnBottom = r.OppListBottom;
    canvas.setFontSize(baseFontSize);
}

bool PrintOpponentResults(PrinterPage &page,
                          const Season &season,
                          const QString &fileTitle,
                          const OpponentResults &r,
                          const QString &resultsTitle)
{
    const int marginWidth = 10;
    const QString m(marginWidth, u' ');
    PrintHeaderBlock(page, marginWidth, fileTitle);
    page.printLine();

    const int centring = std::max<int>(0, (48 - int(resultsTitle.size())) / 2 + 1);
    page.printLine(m + QString(centring, u' ') + resultsTitle);
    page.printLine();
    page.printLine(m + QStringLiteral("    Game   Date                      Note"));

    for (int n = 1; n <= r.OppGameCount; ++n) {
        const int g = r.OppGameNo[n];
        QString line = m + QString(9, u' ');
        PlaceEndingAt(line, 13, FormatNumber(n, QStringLiteral("##")));
        PlaceEndingAt(line, 18, FormatNumber(g, QStringLiteral("###")));
        line += season.GameDate[g].leftJustified(9, u' ');
        line += HomeAwayText(season.HomeAway[g]);
        if (r.OppGameResult[n] >= 0) {
            line += u' ' + ResultLetter(r.OppGameResult[n]);
            line += FormatNumber(season.TeamScore[g], QStringLiteral("##0")) + u'-'
                    + FormatNumber(season.OppScore[g], QStringLiteral("##0"));
        }
        page.print(line);
        page.tab(43);
        page.printLine(season.GameNote[g]);
    }

    page.printLine();
    page.printLine(m + QStringLiteral("  Overall:  Home:     Away:     Average Score:"));
    const QString count = QStringLiteral("#0");
    const QString average = QStringLiteral("##0.0");

    QString won = m + QStringLiteral("  Won       Won       Won       Team             ");
    PlaceEndingAt(won, 19, FormatNumber(OverallWins(r), count));
    PlaceEndingAt(won, 29, FormatNumber(r.OppHomeWins, count));
    PlaceEndingAt(won, 39, FormatNumber(r.OppAwayWins, count));
    PlaceEndingAt(won, 56, FormatNumber(r.OppTeamAverage, average));
    page.printLine(won);

    QString lost = m + QStringLiteral("  Lost      Lost      Lost      Opponent         ");
    PlaceEndingAt(lost, 19, FormatNumber(OverallLosses(r), count));
    PlaceEndingAt(lost, 29, FormatNumber(HomeLosses(r), count));
    PlaceEndingAt(lost, 39, FormatNumber(AwayLosses(r), count));
    PlaceEndingAt(lost, 56, FormatNumber(r.OppOppAverage, average));
    page.printLine(lost);

    if (season.TrackTies == 1) {
        QString tied = m + QStringLiteral("  Tied      Tied      Tied      ");
        PlaceEndingAt(tied, 19, FormatNumber(r.OppHomeTies + r.OppAwayTies, count));
        PlaceEndingAt(tied, 29, FormatNumber(r.OppHomeTies, count));
        PlaceEndingAt(tied, 39, FormatNumber(r.OppAwayTies, count));
        page.printLine(tied);
    }
    return EndPrintout(page);
}
