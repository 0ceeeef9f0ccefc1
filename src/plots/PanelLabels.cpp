#include "plots/PanelLabels.h"

#include "draw/Color.h"

#include <array>

namespace {

struct LabelPlace
{
    double left;
    double top;
    const char *widthOf; // null: `width` units
    double width;
};

// plabel(0..22) where the panel wants them. The series values (6, 7) are a unit wider either
// side than the panel's 40 units around the same middle: a value such as 0.500 is a little
// wider than 40 units on a 4:3 screen.
const LabelPlace LabelPlaces[PanelLabelCount] = {
        {552, 28, "000", 0},      {584, 28, "Home", 0},     {552, 42, "00/00/00", 0}, {488, 56, nullptr, 144},
        {520, 70, "W ", 0},       {540, 70, "000-000", 0},  {591, 98, nullptr, 42},   {591, 112, nullptr, 42},
        {508, 154, "000", 0},     {552, 154, "000", 0},     {584, 154, "(0.000)", 0}, {508, 182, "000", 0},
        {552, 182, "000", 0},     {584, 182, "(0.000)", 0}, {508, 210, "000", 0},     {552, 210, "000", 0},
        {584, 210, "(0.000)", 0}, {564, 238, "W ", 0},      {564, 252, "W ", 0},      {564, 266, "W ", 0},
        {592, 238, "000", 0},     {592, 252, "000", 0},     {592, 266, "000", 0},
};

bool IsCyanLabel(int i)
{
    return i == 1 || i == 4 || (i >= 17 && i <= 19);
}

bool IsThirdColumn(int i)
{
    return i == 10 || i == 13 || i == 16;
}

// Keeps the texts FillPanelLabels gives.
class LabelTexts : public PanelLabelSink
{
public:
    std::array<QString, PanelLabelCount> texts;
    void setPanelLabel(int index, const QString &text) override
    {
        if (index >= 0 && index < PanelLabelCount)
            texts[static_cast<std::size_t>(index)] = text;
    }
};

} // namespace

PanelLabelPlace PanelLabelPlaceFor(int i, bool tiesTracked, const std::function<double(const QString &)> &widthOf)
{
    const LabelPlace &p = LabelPlaces[i >= 0 && i < PanelLabelCount ? i : 0];
    PanelLabelPlace place;
    place.left = p.left;
    place.top = p.top;
    place.width = p.widthOf ? widthOf(QString::fromLatin1(p.widthOf)) : p.width;
    if (IsThirdColumn(i) && tiesTracked) {
        place.left = 604;
        place.width = widthOf(QStringLiteral("000"));
    }
    place.centred = i <= 7;
    place.color = IsCyanLabel(i) ? PaletteIndex::LightCyan : PaletteIndex::White;
    return place;
}

bool PanelLabelShown(int i, const PlotDefinition &def)
{
    return i != 7 || def.SeriesCount == 2;
}

void DrawPanelLabels(
        Canvas &canvas, const PlotState &plot, const Season &season, const Statistics &stats, double baseFontSize)
{
    LabelTexts labels;
    FillPanelLabels(labels, plot, season, stats);
    canvas.setFontSize(baseFontSize);
    canvas.setFontBold(false);
    const bool ties = season.TrackTies == 1;
    const auto widthOf = [&canvas](const QString &text) { return canvas.textWidth(text); };
    for (int i = 0; i < PanelLabelCount; ++i) {
        if (!PanelLabelShown(i, plot.def))
            continue;
        const PanelLabelPlace p = PanelLabelPlaceFor(i, ties, widthOf);
        // A label control is an opaque box, inside the black panel: it hides what lies beneath.
        canvas.fillRect(p.left, p.top, p.left + p.width, p.top + p.height, PaletteColor(PaletteIndex::Black));
        const QString &text = labels.texts[static_cast<std::size_t>(i)];
        if (text.isEmpty())
            continue;
        const double width = canvas.textWidth(text);
        const double x = p.centred ? p.left + (p.width - width) / 2.0 : p.left + p.width - width;
        canvas.setTextColor(PaletteColor(p.color));
        // At the top of the label, as the window's labels and the panel's own texts stand.
        canvas.setCurrentPosition(x, p.top);
        // A label shows only what fits in it.
        canvas.setClip({p.left, p.top, p.left + p.width, p.top + p.height});
        canvas.printText(text);
        canvas.clearClip();
    }
}
