#include "history/ComparisonDrawing.h"

#include "draw/CellPrimitives.h"
#include "draw/Color.h"
#include "draw/NumberFormat.h"
#include "history/ComparisonPlot.h"
#include "season/GameRecord.h"

#include <algorithm>
#include <numeric>

using namespace PaletteIndex;

namespace {

constexpr double PanelColumn = 2;
constexpr double PanelWidth = 76;
constexpr double RightEdgeColumn = 77.5; // the last text column inside the panel

// A panel of a table page: rows 2 to 21 (canvas 14 to 294), the buttons below it.
constexpr double TablePanelRow = 2;
constexpr double TablePanelHeight = 20;
// The panel over the plot on the first page when it holds every season: as high as its rows.
constexpr double TopPanelRow = 1.5;

// Where a table's rows go, in cell rows.
struct TableRows
{
    double title;
    double superHeads;
    double heads;
    double first;
};
constexpr TableRows FullTableRows {3, 4.5, 5.5, 6.75};
constexpr TableRows TopTableRows {2.25, 3.5, 4.5, 5.75};

// The plot on a page of its own and under the seasons; the screen's scroll bar at the right edge.
constexpr CanvasArea FullPlotArea {37, 7, 453, 318};
constexpr CanvasArea ScrollArea {627, 14, 639, 336};

// The all-time line's row under `count` seasons.
double AllTimeRowOf(const TableRows &rows, int count)
{
    return rows.first + count + 0.5;
}

// The bottom row edge of the first page's panel over `count` seasons, a quarter row under its
// all-time line.
double TopPanelEnd(int count)
{
    return AllTimeRowOf(TopTableRows, count) + 1.25;
}

// The plot under the panel and its shadow.
CanvasArea LowerPlotArea(int count)
{
    return {FullPlotArea.x1, CellY(TopPanelEnd(count) + 1) + 12, FullPlotArea.x2, FullPlotArea.y2};
}

QString Fmt(double value, const char *pattern)
{
    return FormatNumber(value, QString::fromLatin1(pattern));
}

QString PointsText(long long pointsFor, long long pointsAgainst)
{
    return QString::number(pointsFor) + u'-' + QString::number(pointsAgainst);
}

QString PageText(int index, int count)
{
    return QStringLiteral("Page %1 of %2").arg(index + 1).arg(count);
}

void PageTitle(Canvas &canvas, double row, const QString &text, double baseFontSize)
{
    canvas.setFontSize(baseFontSize);
    canvas.setFontBold(true);
    PrintCenteredAtCell(canvas, Yellow, row, 40, text);
    canvas.setFontBold(false);
}

QString SeasonsTitle(const SeasonsComparison &c)
{
    const int n = int(c.seasons.size());
    return QStringLiteral("%1 SEASON%2 COMPARED:").arg(n).arg(n == 1 ? "" : "S");
}

// A table whose columns are laid out to fit the panel: each as wide as its widest text in the
// table's font, the room left shared out between them, and the font made smaller only when the
// widest texts do not fit otherwise (a 4:3 screen's letters are wide for its cells). Every row
// the table has on any page is measured, so the columns stay put from page to page.
struct TableColumn
{
    QString head;
    bool right = false; // numbers, right-aligned; else left-aligned
};

using TableRow = std::vector<QString>;

class FittedTable
{
public:
    FittedTable(std::vector<TableColumn> columns, double firstWidth)
        : m_columns(std::move(columns))
        , m_firstWidth(firstWidth)
    { }

    // The first column's texts are cut to `firstWidth` units when drawn.
    void fit(Canvas &canvas, const std::vector<TableRow> &rows, double preferredSize)
    {
        const std::size_t n = m_columns.size();
        const double room = TableRight - TableLeft;
        m_fontSize = preferredSize;
        std::vector<double> widths(n, 0.0);
        for (int attempt = 0; attempt < 6; ++attempt) {
            canvas.setFontSize(m_fontSize);
            for (std::size_t j = 0; j < n; ++j)
                widths[j] = widest(canvas, rows, j);
            widths[0] = std::min(widths[0], m_firstWidth);
            const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
            const double gap = canvas.textWidth(QStringLiteral("00"));
            if (total + gap * double(n - 1) <= room || m_fontSize <= 0.6 * preferredSize)
                break;
            const double shrink = (room - gap * double(n - 1)) / total;
            m_fontSize = std::max(0.6 * preferredSize, m_fontSize * std::clamp(shrink, 0.7, 0.99) * 0.99);
        }
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double gap = n > 1 ? std::max(0.0, (room - total) / double(n - 1)) : 0.0;
        m_places.clear();
        double x = TableLeft;
        for (std::size_t j = 0; j < n; ++j) {
            m_places.push_back({x, x + widths[j]});
            x += widths[j] + gap;
        }
    }

    double fontSize() const { return m_fontSize; }
    double left(std::size_t j) const { return m_places[j].first; }
    double right(std::size_t j) const { return m_places[j].second; }

    void heads(Canvas &canvas, double row) const
    {
        for (std::size_t j = 0; j < m_columns.size(); ++j)
            put(canvas, LightCyan, row, j, m_columns[j].head);
    }
    // The first text in yellow, the row's label; the others in white.
    void row(Canvas &canvas, double row, const TableRow &texts) const
    {
        for (std::size_t j = 0; j < texts.size() && j < m_columns.size(); ++j)
            put(canvas,
                j == 0 ? Yellow : White,
                row,
                j,
                j == 0 ? ShortenToWidth(canvas, texts[j], m_firstWidth) : texts[j]);
    }

    static constexpr double TableLeft = CellX(4);
    static constexpr double TableRight = CellX(RightEdgeColumn);

private:
    void put(Canvas &canvas, int color, double row, std::size_t j, const QString &text) const
    {
        if (text.isEmpty())
            return;
        if (m_columns[j].right)
            PrintRightAtCell(canvas, color, row, m_places[j].second / CellWidth + 1, text);
        else
            PrintAtCell(canvas, color, row, m_places[j].first / CellWidth + 1, text);
    }

    // The widest text of column j, its head among them. Digits are all as wide as each other,
    // so of the numbers only the longest need measuring; names are measured every one.
    double widest(const Canvas &canvas, const std::vector<TableRow> &rows, std::size_t j) const
    {
        double w = canvas.textWidth(m_columns[j].head);
        qsizetype longest = 0;
        for (const TableRow &r : rows)
            if (j < r.size())
                longest = std::max(longest, r[j].size());
        for (const TableRow &r : rows)
            if (j < r.size() && (j == 0 || r[j].size() >= longest - 1))
                w = std::max(w, canvas.textWidth(r[j]));
        return w;
    }

    std::vector<TableColumn> m_columns;
    double m_firstWidth;
    double m_fontSize = 12;
    std::vector<std::pair<double, double>> m_places;
};

QString Record(const RecordFigures &r, bool ties)
{
    return WonLostText(r.won, r.lost, r.tied, ties);
}

QString Record(const OpponentRecord &r, bool ties)
{
    return WonLostText(r.won, r.lost, r.tied, ties);
}

FittedTable SeasonsTableColumns()
{
    return FittedTable({{QStringLiteral("Season")},
                        {QStringLiteral("Played"), true},
                        {QStringLiteral("Overall")},
                        {QStringLiteral("Fraction"), true},
                        {QStringLiteral("Home")},
                        {QStringLiteral("Away")},
                        {QStringLiteral("Points")},
                        {QStringLiteral("Won"), true},
                        {QStringLiteral("Lost"), true}},
                       11.5 * CellWidth);
}

TableRow SeasonRow(const SeasonLine &s)
{
    return {s.title,
            Fmt(s.played, "##0"),
            Record(s.overall, s.tiesTracked),
            Fmt(s.overall.fraction, "(0.##0)"),
            Record(s.home, s.tiesTracked),
            Record(s.away, s.tiesTracked),
            PointsText(s.pointsFor, s.pointsAgainst),
            Fmt(s.longestWon, "#0"),
            Fmt(s.longestLost, "#0")};
}

TableRow AllTimeRow(const SeasonsComparison &c)
{
    const AllTimeRecord &a = c.allTime;
    return {QStringLiteral("All seasons"),
            Fmt(a.played, "##0"),
            WonLostText(a.won, a.lost, a.tied, c.anyTiesTracked),
            Fmt(a.fraction, "(0.##0)"),
            {},
            {},
            PointsText(a.pointsFor, a.pointsAgainst),
            {},
            {}};
}

void SeasonsTable(Canvas &canvas,
                  const SeasonsComparison &c,
                  const ComparisonPage &page,
                  const TableRows &rows,
                  double baseFontSize)
{
    std::vector<TableRow> texts;
    texts.reserve(c.seasons.size() + 1);
    for (const SeasonLine &s : c.seasons)
        texts.push_back(SeasonRow(s));
    texts.push_back(AllTimeRow(c));
    FittedTable table = SeasonsTableColumns();
    table.fit(canvas, texts, ComparisonTableFont * baseFontSize);
    canvas.setFontSize(table.fontSize());

    PrintCenteredAtCell(canvas,
                        LightCyan,
                        rows.superHeads,
                        (table.left(7) + table.right(8)) / 2 / CellWidth + 1,
                        QStringLiteral("Longest"));
    table.heads(canvas, rows.heads);
    const int last = std::min<int>(page.first + page.count, int(c.seasons.size()));
    double row = rows.first;
    for (int i = page.first; i < last; ++i, row += 1)
        table.row(canvas, row, texts[std::size_t(i)]);
    if (page.allTime) {
        const double allTime = AllTimeRowOf(rows, last - page.first);
        const double y = CellY(allTime) - 3;
        canvas.setPenWidth(1);
        canvas.line(FittedTable::TableLeft, y, FittedTable::TableRight, y, PaletteColor(LightCyan));
        table.row(canvas, allTime, texts.back());
    }
    canvas.setFontSize(baseFontSize);
}

TableRow OpponentRow(const OpponentLine &o, bool ties)
{
    TableRow r {o.name,
                Fmt(o.seasons, "##0"),
                Fmt(o.played, "##0"),
                Record(o.overall, ties),
                Record(o.home, ties),
                Record(o.away, ties),
                PointsText(o.pointsFor, o.pointsAgainst),
                {},
                {}};
    if (o.lastMet) {
        r[7] = o.lastMet->day.text;
        r[8] = QString::number(o.lastMet->teamScore) + u'-' + QString::number(o.lastMet->opponentScore);
    }
    return r;
}

FittedTable OpponentsTableColumns()
{
    return FittedTable({{QStringLiteral("Opponent")},
                        {QStringLiteral("Seasons"), true},
                        {QStringLiteral("Played"), true},
                        {QStringLiteral("Overall")},
                        {QStringLiteral("Home")},
                        {QStringLiteral("Away")},
                        {QStringLiteral("Points")},
                        {QStringLiteral("Last Met")},
                        {QStringLiteral("Score")}},
                       12 * CellWidth);
}

const QString NoOpponents = QStringLiteral("No opponents found.");

QString OpponentsTitle(const SeasonsComparison &c)
{
    const int n = int(c.opponents.size());
    return QStringLiteral("ALL-TIME RECORD AGAINST %1 OPPONENT%2:").arg(n).arg(n == 1 ? "" : "S");
}

void OpponentsTable(Canvas &canvas, const SeasonsComparison &c, const ComparisonPage &page, double baseFontSize)
{
    const TableRows &rows = FullTableRows;
    const bool ties = c.anyTiesTracked;
    canvas.setFontSize(ComparisonTableFont * baseFontSize);
    if (c.opponents.empty()) {
        PrintCenteredAtCell(canvas, White, rows.first + 4, 40, NoOpponents);
        canvas.setFontSize(baseFontSize);
        return;
    }
    std::vector<TableRow> texts;
    texts.reserve(c.opponents.size());
    for (const OpponentLine &o : c.opponents)
        texts.push_back(OpponentRow(o, ties));
    FittedTable table = OpponentsTableColumns();
    table.fit(canvas, texts, ComparisonTableFont * baseFontSize);
    canvas.setFontSize(table.fontSize());
    table.heads(canvas, rows.heads);
    const int last = std::min<int>(page.first + page.count, int(c.opponents.size()));
    double row = rows.first;
    for (int i = page.first; i < last; ++i, row += 1)
        table.row(canvas, row, texts[std::size_t(i)]);
    canvas.setFontSize(baseFontSize);
}

} // namespace

std::vector<ComparisonPage> ComparisonPages(const SeasonsComparison &c)
{
    std::vector<ComparisonPage> pages;
    const int n = int(c.seasons.size());
    if (n <= SeasonsWithPlotAtMost) {
        pages.push_back({ComparisonPageKind::SeasonsAndPlot, 0, n, true});
    } else {
        for (int first = 0; first < n; first += SeasonRowsPerPage) {
            const int count = std::min(SeasonRowsPerPage, n - first);
            pages.push_back({ComparisonPageKind::Seasons, first, count, first + count == n});
        }
        for (int first = 0; first < n; first += PlotSeasonsPerPage)
            pages.push_back({ComparisonPageKind::Plot, first, std::min(PlotSeasonsPerPage, n - first), false});
    }
    const int opponents = int(c.opponents.size());
    if (opponents == 0)
        pages.push_back({ComparisonPageKind::Opponents, 0, 0, false});
    for (int first = 0; first < opponents; first += OpponentRowsPerPage)
        pages.push_back(
                {ComparisonPageKind::Opponents, first, std::min(OpponentRowsPerPage, opponents - first), false});
    return pages;
}

CanvasArea ComparisonPlotArea(const ComparisonPage &page)
{
    return page.kind == ComparisonPageKind::SeasonsAndPlot ? LowerPlotArea(page.count) : FullPlotArea;
}

CanvasArea ComparisonScrollArea()
{
    return ScrollArea;
}

CanvasArea ComparisonButtonsArea(ComparisonPageKind kind)
{
    // On a plot's page at the foot of its legend; on a table's page under its panel.
    const CanvasArea legend = ComparisonLegendArea(0);
    if (kind == ComparisonPageKind::Plot || kind == ComparisonPageKind::SeasonsAndPlot)
        return {legend.x1 + 8, 317, legend.x2 - 8, 338};
    return {248, 312, 424, 333};
}

void DrawComparisonPage(Canvas &canvas,
                        const SeasonsComparison &c,
                        const std::vector<ComparisonPage> &pages,
                        int index,
                        double baseFontSize)
{
    if (pages.empty())
        return;
    index = std::clamp(index, 0, int(pages.size()) - 1);
    const ComparisonPage &page = pages[std::size_t(index)];
    const QString pageText = pages.size() > 1 ? PageText(index, int(pages.size())) : QString();
    canvas.setFontBold(false);
    canvas.setPenStyle(PenStyle::Solid);
    canvas.setPenWidth(1);

    auto pageNumber = [&](double row) {
        if (pageText.isEmpty())
            return;
        canvas.setFontSize(ComparisonTableFont * baseFontSize);
        PrintRightAtCell(canvas, LightCyan, row, RightEdgeColumn - 0.5, pageText);
        canvas.setFontSize(baseFontSize);
    };

    switch (page.kind) {
    case ComparisonPageKind::SeasonsAndPlot:
        canvas.fillRect(0, 0, Canvas::Width, Canvas::Height, PlotBackground);
        DrawShadowPanel(canvas,
                        LightRed,
                        Blue,
                        TopPanelRow,
                        PanelColumn,
                        TopPanelEnd(page.count) - TopPanelRow,
                        PanelWidth);
        PageTitle(canvas, TopTableRows.title, SeasonsTitle(c), baseFontSize);
        pageNumber(TopTableRows.title);
        SeasonsTable(canvas, c, page, TopTableRows, baseFontSize);
        DrawComparisonPlot(canvas,
                           c,
                           page,
                           LowerPlotArea(page.count),
                           LowerPlotArea(page.count).y1 - 5,
                           QString(),
                           baseFontSize);
        break;
    case ComparisonPageKind::Seasons:
        DrawShadowPanel(canvas, LightRed, Blue, TablePanelRow, PanelColumn, TablePanelHeight, PanelWidth);
        PageTitle(canvas, FullTableRows.title, SeasonsTitle(c), baseFontSize);
        pageNumber(FullTableRows.title);
        SeasonsTable(canvas, c, page, FullTableRows, baseFontSize);
        break;
    case ComparisonPageKind::Plot:
        canvas.fillRect(0, 0, Canvas::Width, Canvas::Height, PlotBackground);
        DrawComparisonPlot(canvas, c, page, FullPlotArea, 6, pageText, baseFontSize);
        break;
    case ComparisonPageKind::Opponents: {
        DrawShadowPanel(canvas, LightRed, Blue, TablePanelRow, PanelColumn, TablePanelHeight, PanelWidth);
        PageTitle(canvas, FullTableRows.title, OpponentsTitle(c), baseFontSize);
        pageNumber(FullTableRows.title);
        OpponentsTable(canvas, c, page, baseFontSize);
        break;
    }
    }
    canvas.setFontSize(baseFontSize);
}

ComparisonPageText ComparisonPageTexts(const SeasonsComparison &c, const std::vector<ComparisonPage> &pages, int index)
{
    ComparisonPageText text;
    if (pages.empty())
        return text;
    index = std::clamp(index, 0, int(pages.size()) - 1);
    const ComparisonPage &page = pages[std::size_t(index)];
    if (pages.size() > 1)
        text.pageNumber = PageText(index, int(pages.size()));
    const TableRows &rows = page.kind == ComparisonPageKind::SeasonsAndPlot ? TopTableRows : FullTableRows;
    const auto rowsArea = [&](double first, double last) {
        return CanvasArea {FittedTable::TableLeft, CellY(first) - 1, FittedTable::TableRight, CellY(last + 1)};
    };
    if (page.kind != ComparisonPageKind::Plot)
        text.titleArea = rowsArea(rows.title, rows.title);
    const auto seasonsTable = [&] {
        text.title = SeasonsTitle(c);
        text.tableName = QStringLiteral("Seasons");
        text.heads = QStringList {QStringLiteral("Season"),
                                  QStringLiteral("Played"),
                                  QStringLiteral("Overall"),
                                  QStringLiteral("Fraction"),
                                  QStringLiteral("Home"),
                                  QStringLiteral("Away"),
                                  QStringLiteral("Points"),
                                  QStringLiteral("Longest Won"),
                                  QStringLiteral("Longest Lost")};
        const int last = std::min<int>(page.first + page.count, int(c.seasons.size()));
        for (int i = page.first; i < last; ++i) {
            const TableRow r = SeasonRow(c.seasons[std::size_t(i)]);
            text.rows.push_back(QStringList(r.begin(), r.end()));
        }
        if (page.allTime) {
            const TableRow r = AllTimeRow(c);
            text.rows.push_back(QStringList(r.begin(), r.end()));
        }
        const int shown = last - page.first;
        text.tableArea = rowsArea(rows.superHeads, page.allTime ? AllTimeRowOf(rows, shown) : rows.first + shown - 1);
    };
    const auto plot = [&] {
        text.plotTitle = ComparisonPlotTitle;
        text.plotArea = ComparisonPlotArea(page);
        const double legendTop = page.kind == ComparisonPageKind::Plot ? 6 : text.plotArea.y1 - 5;
        text.legendArea = ComparisonLegendArea(legendTop);
        text.plotLines = ComparisonPlotLines(c, page);
    };
    switch (page.kind) {
    case ComparisonPageKind::SeasonsAndPlot:
        seasonsTable();
        plot();
        break;
    case ComparisonPageKind::Seasons:
        seasonsTable();
        break;
    case ComparisonPageKind::Plot:
        text.title = ComparisonPlotTitle;
        plot();
        break;
    case ComparisonPageKind::Opponents: {
        text.title = OpponentsTitle(c);
        if (c.opponents.empty()) {
            text.lines << NoOpponents;
            text.tableArea = rowsArea(rows.first + 4, rows.first + 4);
            break;
        }
        text.tableName = QStringLiteral("Opponents");
        text.heads = QStringList {QStringLiteral("Opponent"),
                                  QStringLiteral("Seasons"),
                                  QStringLiteral("Played"),
                                  QStringLiteral("Overall"),
                                  QStringLiteral("Home"),
                                  QStringLiteral("Away"),
                                  QStringLiteral("Points"),
                                  QStringLiteral("Last Met"),
                                  QStringLiteral("Score")};
        const int last = std::min<int>(page.first + page.count, int(c.opponents.size()));
        for (int i = page.first; i < last; ++i) {
            const TableRow r = OpponentRow(c.opponents[std::size_t(i)], c.anyTiesTracked);
            text.rows.push_back(QStringList(r.begin(), r.end()));
        }
        text.tableArea = rowsArea(rows.heads, rows.first + (last - page.first) - 1);
        break;
    }
    }
    return text;
}
