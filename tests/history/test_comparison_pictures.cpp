#include "ComparisonHistories.h"
#include "draw/QtCanvas.h"
#include "history/ComparisonDrawing.h"
#include "history/ComparisonPictures.h"
#include "history/ComparisonPlot.h"
#include "share/SharePictures.h"
#include "shell/ScreenFitChecks.h"
#include "support/RecordingCanvas.h"
#include "support/TextBoxCanvas.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

enum class History { HandMade, TwoSeasons, Twenty, TwentyTwo, Unplayed };

std::vector<SeasonFile> SeasonsOf(History h)
{
    switch (h) {
    case History::HandMade:
        return HandMadeHistory();
    case History::TwoSeasons: {
        auto two = LongHistory(2, 12, 9);
        return two;
    }
    case History::Twenty:
        return LongHistory(20, 200);
    case History::TwentyTwo:
        return LongHistory(22, 30);
    case History::Unplayed:
        break;
    }
    return {{QStringLiteral("/t/NEXT.fyt"), QStringLiteral("NEXT"), MakeSeason({{-1, -1, 2, "Owls", "09/09/99"}})}};
}

const char *const HistoryNames[] = {"hand-made", "two seasons", "twenty seasons", "twenty-two seasons", "unplayed"};

// What the picture of a screen `size` pixels large shows in canvas unit (x, y).
QRgb At(const QImage &image, double x, double y)
{
    return image.pixel(std::min(int(x * image.width() / Canvas::Width), image.width() - 1),
                       std::min(int(y * image.height() / Canvas::Height), image.height() - 1));
}

bool Near(QRgb pixel, Color c)
{
    return std::abs(qRed(pixel) - c.r) < 40 && std::abs(qGreen(pixel) - c.g) < 40 && std::abs(qBlue(pixel) - c.b) < 40;
}

} // namespace

// The comparison's pages as the screen and its pictures draw them: every text inside its panel
// and clear of the others on screens from 4:3 to 4K, one colour and marker per season.
class TestComparisonPictures : public QObject
{
    Q_OBJECT

private slots:
    void pagesOfAHistory()
    {
        using K = ComparisonPageKind;
        auto kinds = [](const std::vector<ComparisonPage> &pages) {
            QList<int> k;
            for (const ComparisonPage &p : pages)
                k << int(p.kind);
            return k;
        };
        const SeasonsComparison hand = CompareSeasons(HandMadeHistory());
        QCOMPARE(kinds(ComparisonPages(hand)), QList<int>({int(K::SeasonsAndPlot), int(K::Opponents)}));
        const SeasonsComparison twenty = CompareSeasons(LongHistory(20, 30));
        const auto pages = ComparisonPages(twenty);
        QCOMPARE(kinds(pages),
                 QList<int>({int(K::Seasons), int(K::Seasons), int(K::Plot), int(K::Opponents), int(K::Opponents)}));
        QCOMPARE(pages[0].count, SeasonRowsPerPage);
        QVERIFY(!pages[0].allTime);
        QCOMPARE(pages[1].first, SeasonRowsPerPage);
        QCOMPARE(pages[1].count, 20 - SeasonRowsPerPage);
        QVERIFY(pages[1].allTime);
        QCOMPARE(pages[2].count, 20);
        QCOMPARE(pages[3].count, OpponentRowsPerPage);
        QCOMPARE(pages[4].count, 24 - OpponentRowsPerPage);
        const auto more = ComparisonPages(CompareSeasons(LongHistory(22, 30)));
        QCOMPARE(more[2].kind, K::Plot);
        QCOMPARE(more[3].kind, K::Plot);
        QCOMPARE(more[3].first, 20);
        QCOMPARE(more[3].count, 2);
    }

    // Fifty seasons in a row, two styles the same never; colours repeat every ten.
    void everySeasonItsOwnStyle()
    {
        for (int first = 0; first < 60; ++first) {
            QSet<int> seen;
            for (int i = first; i < first + 50; ++i)
                seen.insert(ScreenSeasonStyle(i).color * 100 + ScreenSeasonStyle(i).marker);
            QCOMPARE(seen.size(), 50);
        }
    }

    void textsFit_data()
    {
        QTest::addColumn<int>("history");
        QTest::addColumn<QSize>("size");
        const QSize sizes[] = {{1024, 768}, {1280, 1024}, {1366, 768}, {1920, 1080}, {3840, 2160}};
        for (int h = 0; h < int(std::size(HistoryNames)); ++h)
            for (const QSize &size : sizes)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3")
                                                 .arg(QLatin1String(HistoryNames[h]))
                                                 .arg(size.width())
                                                 .arg(size.height())))
                        << h << size;
    }
    void textsFit()
    {
        QFETCH(int, history);
        QFETCH(QSize, size);
        const SeasonsComparison c = CompareSeasons(SeasonsOf(History(history)));
        const std::vector<ComparisonPage> pages = ComparisonPages(c);
        const double base = PictureBaseFontSize(size);
        const QString folder = qEnvironmentVariable("SCOREWELL_HISTORY_PICTURES");
        for (int p = 0; p < int(pages.size()); ++p) {
            QtCanvas canvas(size, 96.0);
            canvas.setBackgroundColor(PaletteColor(PaletteIndex::White));
            canvas.setFontSize(base);
            TextBoxCanvas tap(canvas);
            DrawComparisonPage(tap, c, pages, p, base);
            const QSizeF pixel(Canvas::Width / size.width(), Canvas::Height / size.height());
            const QStringList problems = ScreenFit::CheckTexts(tap.items, pixel);
            for (const QString &problem : problems)
                qWarning("page %d: %s", p + 1, qPrintable(problem));
            if (!folder.isEmpty())
                canvas.image().save(QDir(folder).filePath(QStringLiteral("%1-%2x%3-page%4.png")
                                                                  .arg(QLatin1String(HistoryNames[history]))
                                                                  .arg(size.width())
                                                                  .arg(size.height())
                                                                  .arg(p + 1)));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2 problems").arg(p + 1).arg(problems.size())));
        }
    }

    // The picture at three sizes: the panel, the plot and each season's legend sample where they
    // belong, in that season's colour, at every size alike.
    void pictureAtThreeSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void pictureAtThreeSizes()
    {
        QFETCH(QSize, size);
        const SeasonsComparison c = CompareSeasons(HandMadeHistory());
        const QImage image = ComparisonImage(c, 0, size);
        QCOMPARE(image.size(), size);
        // The blue panel of the seasons, the white plot area, the black legend panel.
        QVERIFY(Near(At(image, 300, 60), PaletteColor(PaletteIndex::Blue)));
        const CanvasArea plot = ComparisonPlotArea(ComparisonPages(c)[0]);
        QVERIFY(Near(At(image, plot.x1 + 2, plot.y2 - 2), PaletteColor(PaletteIndex::White)));
        QVERIFY(Near(At(image, 615, 335), PaletteColor(PaletteIndex::Black)));
        // The right edge is left to the screen's scroll bar.
        QVERIFY(Near(At(image, ComparisonScrollArea().x1 + 4, 200), PlotBackground));
        QVERIFY(Near(At(image, 2, 345), PlotBackground));

        // Each season's line in the legend, in its colour, and the same colour on the plot.
        RecordingCanvas recorded;
        DrawComparisonPage(recorded, c, ComparisonPages(c), 0, PictureBaseFontSize(size));
        for (int i = 0; i < int(c.seasons.size()); ++i) {
            const QList<RecordingCanvas::Text> titles = recorded.find(c.seasons[std::size_t(i)].title);
            QCOMPARE(titles.size(), 2); // the table's row and the legend
            const RecordingCanvas::Text &legend = titles[1];
            const Color color = PaletteColor(ScreenSeasonStyle(i).color);
            QVERIFY2(Near(At(image, legend.x - 12, legend.y + 6.5), color),
                     qPrintable(c.seasons[std::size_t(i)].title));
            int onPlot = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = int(plot.x1 * image.width() / 640); x < int(plot.x2 * image.width() / 640); x += 3)
                    onPlot += image.pixel(x, y) == qRgb(color.r, color.g, color.b);
            QVERIFY2(onPlot > 20, qPrintable(c.seasons[std::size_t(i)].title));
        }
        // The same PNG as the report's.
        const QImage decoded = QImage::fromData(ComparisonPng(c, 0, size), "PNG");
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }

    // The words of each page, for a screen reader, are the texts its drawing writes.
    void pageTextsAreWhatThePageShows_data()
    {
        QTest::addColumn<int>("history");
        for (int h = 0; h < int(std::size(HistoryNames)); ++h)
            QTest::newRow(HistoryNames[h]) << h;
    }
    void pageTextsAreWhatThePageShows()
    {
        QFETCH(int, history);
        const SeasonsComparison c = CompareSeasons(SeasonsOf(History(history)));
        const std::vector<ComparisonPage> pages = ComparisonPages(c);
        for (int p = 0; p < int(pages.size()); ++p) {
            const ComparisonPageText text = ComparisonPageTexts(c, pages, p);
            RecordingCanvas recorded;
            DrawComparisonPage(recorded, c, pages, p, 12);
            const auto shown = [&](const QString &t) { return !recorded.find(t).isEmpty(); };
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            QVERIFY2(shown(text.title), qPrintable(where + text.title));
            QCOMPARE(text.pageNumber.isEmpty(), pages.size() == 1);
            if (!text.pageNumber.isEmpty())
                QVERIFY2(shown(text.pageNumber), qPrintable(where + text.pageNumber));
            for (const QStringList &row : text.rows) {
                QCOMPARE(row.size(), text.heads.size());
                // The first column is cut to its width on the page; the words keep it whole.
                for (qsizetype j = 1; j < row.size(); ++j)
                    if (!row[j].isEmpty())
                        QVERIFY2(shown(row[j]), qPrintable(where + row.join(u'|')));
            }
            for (const QString &line : text.lines)
                QVERIFY2(shown(line), qPrintable(where + line));
            const ComparisonPageKind kind = pages[std::size_t(p)].kind;
            const bool plotted = kind == ComparisonPageKind::Plot || kind == ComparisonPageKind::SeasonsAndPlot;
            QCOMPARE(text.plotTitle.isEmpty(), !plotted);
            QCOMPARE(text.rows.empty() && text.lines.isEmpty(), kind == ComparisonPageKind::Plot);
            if (plotted)
                QCOMPARE(text.plotLines.size(), c.mostPlayed == 0 ? 1 : qsizetype(pages[std::size_t(p)].count));
        }
    }

    // The hand-made history's first page, in words.
    void theFirstPageInWords()
    {
        const SeasonsComparison c = CompareSeasons(HandMadeHistory());
        const ComparisonPageText text = ComparisonPageTexts(c, ComparisonPages(c), 0);
        QCOMPARE(text.title, QStringLiteral("3 SEASONS COMPARED:"));
        QCOMPARE(text.pageNumber, QStringLiteral("Page 1 of 2"));
        QCOMPARE(text.heads.constFirst(), QStringLiteral("Season"));
        QCOMPARE(text.heads.constLast(), QStringLiteral("Longest Lost"));
        QCOMPARE(text.rows.size(), std::size_t(4));
        QCOMPARE(text.rows[0], (QStringList {"LIONS96", "4", "3-1", "(0.750)", "2-0", "1-1", "72-61", "2", "1"}));
        QCOMPARE(text.rows[3].constFirst(), QStringLiteral("All seasons"));
        QCOMPARE(text.plotTitle, QStringLiteral("Winning Fraction"));
        QCOMPARE(text.plotLines[0],
                 QStringLiteral("LIONS96 (light blue circles): 4 games played, winning fraction 0.750 at the end"));
        QCOMPARE(text.plotLines[1].left(28), QStringLiteral("LIONS97 (light red squares):"));
        const ComparisonPageText opponents = ComparisonPageTexts(c, ComparisonPages(c), 1);
        QCOMPARE(opponents.title, QStringLiteral("ALL-TIME RECORD AGAINST 4 OPPONENTS:"));
        QCOMPARE(opponents.rows.front().constFirst(), QStringLiteral("Bears"));
    }

    // Titles and names wider than their columns are cut to them; a history without results says
    // so on its plot.
    void longTextsAreCutAndNothingPlayedIsSaid()
    {
        const SeasonsComparison c = CompareSeasons(LongHistory(2, 12, 9));
        RecordingCanvas recorded(7.0);
        DrawComparisonPage(recorded, c, ComparisonPages(c), 0, 12);
        QVERIFY(recorded.find(c.seasons[0].title).isEmpty());
        for (const RecordingCanvas::Text &t : recorded.texts)
            QVERIFY2(t.right() <= ComparisonScrollArea().x1, qPrintable(t.text));

        const SeasonsComparison none = CompareSeasons(SeasonsOf(History::Unplayed));
        RecordingCanvas blank;
        DrawComparisonPage(blank, none, ComparisonPages(none), 0, 12);
        QCOMPARE(blank.find(QStringLiteral("No game results found.")).size(), 1);
    }
};

QTEST_MAIN(TestComparisonPictures)
#include "test_comparison_pictures.moc"
