#include "plots/PlotDefinitions.h"

namespace {

struct Row
{
    const char *title;
    const char *longTitle;
    int seriesCount;
    int column1;
    int column2;
    const char *legend1;
    const char *legend2;
    const char *format;
    int style;
};

// The legends keep their leading spaces: they line up beside the legend samples.
const Row Rows[PlotCount] = {
        {"Winning Percentage",
         "Winning Percentage, Overall (x) and Last 10 (o)",
         2,
         1,
         2,
         "Overall",
         "Last 10",
         "0.##0",
         PlotDefinition::Lines},
        {"Games Over 0.500", "Games Over 0.500", 1, 5, 0, "  Games", "", "##0", PlotDefinition::Bars},
        {"Win/Loss Streaks", "Win/Loss Streaks", 1, 6, 0, "  Games", "", "##0", PlotDefinition::Bars},
        {"Home/Away Percent",
         "Winning Percentage, Home (x) and Away (o)",
         2,
         3,
         4,
         " Home",
         " Away",
         "0.##0",
         PlotDefinition::Lines},
        {"Home Streaks", "Home Streaks", 1, 7, 0, "  Home", "", "##0", PlotDefinition::Bars},
        {"Away Streaks", "Away Streaks", 1, 8, 0, "  Away", "", "##0", PlotDefinition::Bars},
        {"Scoring", "Scoring, Team (x) and Opponent (o)", 2, 9, 10, "  Team", "  Opp.", "##0", PlotDefinition::Lines},
        {"Margin of Victory", "Margin of Victory", 1, 16, 0, "Margin", "", "##0", PlotDefinition::Bars},
};

} // namespace

PlotDefinition LoadPlotDefinition(int k)
{
    if (k < 1 || k > PlotCount)
        k = 1;
    const Row &r = Rows[k - 1];
    PlotDefinition d;
    d.PlotTitle = QString::fromLatin1(r.title);
    d.PlotLongTitle = QString::fromLatin1(r.longTitle);
    d.SeriesCount = r.seriesCount;
    d.PlotColumn = {0, r.column1, r.column2};
    d.SeriesLegend = {QString(), QString::fromLatin1(r.legend1), QString::fromLatin1(r.legend2)};
    d.PlotValueFormat = QString::fromLatin1(r.format);
    d.PlotStyle = r.style;
    d.VerticalGrid = 0;
    d.HorizontalGrid = 1;
    d.SeriesColor = {0, PaletteIndex::LightBlue, PaletteIndex::LightRed};
    return d;
}

QString PlotButtonCaption(int i)
{
    static const char *const Captions[PlotCount + 1] = {
            "&Overall Winning Percentage",
            "Overall &Games Over 0.500",
            "Overall Win/Loss &Streaks",
            "Home/Away Winning &Percentages",
            "&Home Win/Loss Streaks",
            "&Away Win/Loss Streaks",
            "&Team/Opponent Scores",
            "&Margin of Victory",
            "&Exit Plots",
    };
    return QString::fromLatin1(Captions[i >= 0 && i <= PlotCount ? i : PlotCount]);
}
