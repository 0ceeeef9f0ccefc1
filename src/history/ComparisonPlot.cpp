#include "history/ComparisonPlot.h"

#include "draw/CellPrimitives.h"
#include "draw/Color.h"
#include "draw/NumberFormat.h"

#include <algorithm>
#include <cmath>

using namespace PaletteIndex;

namespace {

// Colours that read on the plot's white, in the order seasons take them: the plot display's
// two series colours first.
constexpr int SeasonColors[] = {LightBlue, LightRed, Green, Magenta, Brown, Blue, Red, Cyan, DarkGrey, Black};
constexpr int SeasonColorCount = int(std::size(SeasonColors));

// The legend panel to the right of the plot, clear of the screen's scroll bar at the right edge.
constexpr double LegendLeft = 470, LegendRight = 622;
constexpr double LegendBottom = 343;
constexpr double LegendStep = 13.25;
constexpr double MarkerHalf = 3.5;

const QString NoResults = QStringLiteral("No game results found.");

// The running winning fractions of the page's seasons over the games played.
class RunningPlot
{
public:
    RunningPlot(const SeasonsComparison &c, const CanvasArea &area)
        : m_c(c)
        , m_area(area)
    { }

    double x(double game) const
    {
        const AxisRange &g = m_c.gameAxis;
        return m_area.x1 + (m_area.x2 - m_area.x1) * (game - g.low) / (g.high - g.low);
    }
    double y(double value) const
    {
        const AxisRange &v = m_c.valueAxis;
        return m_area.y2 - (m_area.y2 - m_area.y1) * (value - v.low) / (v.high - v.low);
    }

    void draw(Canvas &canvas, int first, int count) const
    {
        const CanvasArea &a = m_area;
        canvas.fillRect(a.x1, a.y1, a.x2, a.y2, PaletteColor(White));
        canvas.setPenStyle(PenStyle::Solid);
        canvas.setPenWidth(2);
        canvas.frameRect(a.x1 - 1, a.y1 - 1, a.x2 + 1, a.y2 + 1, PaletteColor(Black));
        canvas.setPenWidth(1);
        axisLabels(canvas);

        canvas.setPenStyle(PenStyle::Dotted);
        const AxisRange &v = m_c.valueAxis;
        for (int j = 1; j <= v.intervals - 1; ++j) {
            const double yj = y(v.low + v.step * j);
            canvas.line(a.x1, yj, a.x2, yj, PaletteColor(Black));
        }
        canvas.setPenStyle(PenStyle::Solid);

        const int last = std::min<int>(first + count, int(m_c.seasons.size()));
        if (m_c.mostPlayed == 0) {
            canvas.setTextColor(PaletteColor(Black));
            const QString &text = NoResults;
            canvas.setCurrentPosition((a.x1 + a.x2 - canvas.textWidth(text)) / 2,
                                      (a.y1 + a.y2 - canvas.textHeight(text)) / 2);
            canvas.printText(text);
            return;
        }
        // The lines first, then every marker over them: a polyline goes on from the current
        // position, which a marker would move. One pixel wide, as the plot display draws its
        // series: twenty seasons of 200 games are 4,000 lines.
        canvas.setPenWidth(1);
        for (int i = last - 1; i >= first; --i) {
            const std::vector<double> &r = m_c.seasons[std::size_t(i)].running;
            if (r.empty())
                continue;
            const Color color = PaletteColor(ScreenSeasonStyle(i).color);
            canvas.setPoint(x(1), y(r[0]), color);
            for (std::size_t k = 1; k < r.size(); ++k)
                canvas.lineTo(x(double(k + 1)), y(r[k]), color);
        }
        const int step = markerStep();
        for (int i = last - 1; i >= first; --i) {
            const std::vector<double> &r = m_c.seasons[std::size_t(i)].running;
            const int n = int(r.size());
            if (n == 0)
                continue;
            const SeasonStyle style = ScreenSeasonStyle(i);
            // Each season's markers a little along from the last one's, so they do not pile up.
            const int offset = (i - first) * step / std::max(1, last - first);
            bool marked = false;
            for (int k = 1 + offset; k <= n; k += step) {
                DrawMarker(canvas, style, x(k), y(r[std::size_t(k - 1)]));
                marked = true;
            }
            if (!marked)
                DrawMarker(canvas, style, x(n), y(r[std::size_t(n - 1)]));
        }
        canvas.setPenWidth(1);
    }

    static void DrawMarker(Canvas &canvas, const SeasonStyle &style, double cx, double cy)
    {
        const Color c = PaletteColor(style.color);
        const double h = MarkerHalf;
        switch (style.marker) {
        case 0:
            canvas.ellipse(cx, cy, h, c, 1.0);
            break;
        case 1:
            canvas.frameRect(cx - h, cy - h, cx + h, cy + h, c);
            break;
        case 2:
            canvas.line(cx, cy - h - 0.5, cx + h + 0.5, cy + h - 0.5, c);
            canvas.lineTo(cx - h - 0.5, cy + h - 0.5, c);
            canvas.lineTo(cx, cy - h - 0.5, c);
            break;
        case 3:
            canvas.line(cx - h, cy - h, cx + h, cy + h, c);
            canvas.line(cx - h, cy + h, cx + h, cy - h, c);
            break;
        default:
            canvas.line(cx, cy - h - 1, cx + h + 1, cy, c);
            canvas.lineTo(cx, cy + h + 1, c);
            canvas.lineTo(cx - h - 1, cy, c);
            canvas.lineTo(cx, cy - h - 1, c);
            break;
        }
    }

private:
    // Markers about 16 units apart at the least, so that each stays readable.
    int markerStep() const
    {
        const double perGame = (m_area.x2 - m_area.x1) / (m_c.gameAxis.high - m_c.gameAxis.low);
        return std::max(1, int(std::ceil(16.0 / perGame)));
    }

    void axisLabels(Canvas &canvas) const
    {
        canvas.setTextColor(PaletteColor(Black));
        const AxisRange &g = m_c.gameAxis;
        double v = RoundToHundredths(g.low);
        for (int j = 0; j <= g.intervals; ++j) {
            const QString text = GameTickLabelText(v);
            canvas.setCurrentPosition(x(v) - canvas.textWidth(text) / 2, m_area.y2 + 3);
            canvas.printText(text);
            v = RoundToHundredths(v + g.step);
        }
        const AxisRange &f = m_c.valueAxis;
        v = RoundToHundredths(f.high);
        for (int j = 0; j <= f.intervals; ++j) {
            const QString text = TickLabelText(v);
            canvas.setCurrentPosition(m_area.x1 - 3 - canvas.textWidth(text), y(v) - canvas.textHeight(text) / 2);
            canvas.printText(text);
            v = RoundToHundredths(v - f.step);
        }
    }

    const SeasonsComparison &m_c;
    CanvasArea m_area;
};

// The legend: a sample of each season's line and marker on white, and its title.
void Legend(Canvas &canvas,
            const SeasonsComparison &c,
            int first,
            int count,
            double top,
            const QString &pageText,
            double baseFontSize)
{
    canvas.fillRect(LegendLeft, top, LegendRight, LegendBottom, PaletteColor(Black));
    canvas.setPenWidth(1);
    canvas.frameRect(LegendLeft, top, LegendRight, LegendBottom, PaletteColor(LightRed));
    canvas.setFontSize(baseFontSize);
    const double centre = (LegendLeft + LegendRight) / 2 / CellWidth + 1;
    PrintCenteredAtCell(canvas, Yellow, top / CellHeight + 1.3, centre, ComparisonPlotTitle);
    canvas.setFontSize(ComparisonTableFont * baseFontSize);
    double y = top + 19;
    if (!pageText.isEmpty()) {
        PrintCenteredAtCell(canvas, LightCyan, y / CellHeight + 1, centre, pageText);
        y += LegendStep;
    }
    y += 4;
    const int last = std::min<int>(first + count, int(c.seasons.size()));
    for (int i = first; i < last; ++i, y += LegendStep) {
        const SeasonStyle style = ScreenSeasonStyle(i);
        const double mid = y + 6.5;
        canvas.fillRect(LegendLeft + 4, y + 1, LegendLeft + 38, y + 12, PaletteColor(White));
        canvas.setPenWidth(2);
        canvas.line(LegendLeft + 7, mid, LegendLeft + 35, mid, PaletteColor(style.color));
        RunningPlot::DrawMarker(canvas, style, LegendLeft + 21, mid);
        canvas.setPenWidth(1);
        const QString title
                = ShortenToWidth(canvas, c.seasons[std::size_t(i)].title, LegendRight - 4 - (LegendLeft + 44));
        PrintAtCell(canvas, Yellow, y / CellHeight + 1, (LegendLeft + 44) / CellWidth + 1, title);
    }
    canvas.setFontSize(baseFontSize);
}

const char *const MarkerNames[ComparisonMarkerCount] = {"circles", "squares", "triangles", "crosses", "diamonds"};

QString ColorName(int index)
{
    switch (index) {
    case Black:
        return QStringLiteral("black");
    case Blue:
        return QStringLiteral("blue");
    case Green:
        return QStringLiteral("green");
    case Cyan:
        return QStringLiteral("cyan");
    case Red:
        return QStringLiteral("red");
    case Magenta:
        return QStringLiteral("magenta");
    case Brown:
        return QStringLiteral("brown");
    case DarkGrey:
        return QStringLiteral("dark grey");
    case LightBlue:
        return QStringLiteral("light blue");
    case LightRed:
        return QStringLiteral("light red");
    default:
        return QStringLiteral("colour %1").arg(index);
    }
}

// A season of the legend: its title, how it is drawn, and where its line ends.
QString LegendLine(const SeasonLine &s, int index)
{
    const SeasonStyle style = ScreenSeasonStyle(index);
    QString text = QStringLiteral("%1 (%2 %3): ")
                           .arg(s.title, ColorName(style.color), QString::fromLatin1(MarkerNames[style.marker]));
    if (s.running.empty())
        return text + QStringLiteral("no game played");
    const int n = int(s.running.size());
    return text
            + QStringLiteral("%1 %2 played, winning fraction %3 at the end")
                      .arg(n)
                      .arg(n == 1 ? QStringLiteral("game") : QStringLiteral("games"))
                      .arg(FormatNumber(s.running.back(), QStringLiteral("0.##0")));
}

} // namespace

const QString ComparisonPlotTitle = QStringLiteral("Winning Fraction");

SeasonStyle ScreenSeasonStyle(int season)
{
    // Colour by the last digit, marker by the tens and the last digit together: fifty seasons
    // in a row have fifty different pairs.
    const int i = season < 0 ? 0 : season;
    return {SeasonColors[i % SeasonColorCount], (i / SeasonColorCount + i) % ComparisonMarkerCount};
}

CanvasArea ComparisonLegendArea(double top)
{
    return {LegendLeft, top, LegendRight, LegendBottom};
}

void DrawComparisonPlot(Canvas &canvas,
                        const SeasonsComparison &c,
                        const ComparisonPage &page,
                        const CanvasArea &area,
                        double legendTop,
                        const QString &pageText,
                        double baseFontSize)
{
    canvas.setFontSize(baseFontSize);
    canvas.setFontBold(false);
    RunningPlot(c, area).draw(canvas, page.first, page.count);
    Legend(canvas, c, page.first, page.count, legendTop, pageText, baseFontSize);
}

QStringList ComparisonPlotLines(const SeasonsComparison &c, const ComparisonPage &page)
{
    QStringList lines;
    if (c.mostPlayed == 0) {
        lines << NoResults;
        return lines;
    }
    const int last = std::min<int>(page.first + page.count, int(c.seasons.size()));
    for (int i = page.first; i < last; ++i)
        lines << LegendLine(c.seasons[std::size_t(i)], i);
    return lines;
}
