#include "SummarySeasons.h"
#include "results/SummaryDrawing.h"
#include "support/RecordingCanvas.h"

#include <QTest>

namespace {

Season SeasonNumber(int which)
{
    switch (which) {
    case 0:
        return SeasonWithoutTies();
    case 1:
        return SeasonWithTies();
    default: {
        QStringList games;
        for (int i = 0; i < 21; ++i)
            games << QStringLiteral("2-1H");
        return SeasonFromText(games.join(u' '), 1);
    }
    }
}

RecordingCanvas Draw(const SummaryFigures &figures)
{
    RecordingCanvas canvas(7.0, 14.0);
    DrawTeamSummary(canvas, figures);
    return canvas;
}

SummaryFigures FiguresOf(const Season &season)
{
    Statistics stats;
    ComputeStatistics(season, stats);
    return SummaryFiguresFor(season, stats);
}

QString Describe(const QList<RecordingCanvas::Text> &texts)
{
    QStringList out;
    for (const auto &t : texts)
        out << QStringLiteral("[%1] %2..%3").arg(t.text).arg(t.x).arg(t.right());
    return out.join(QStringLiteral(", "));
}

} // namespace

class TestSummaryDrawing : public QObject
{
    Q_OBJECT

    static void addRow(int which, const char *text, double row, char place, double column, int colour)
    {
        QTest::addRow("%s %s row %g %c%g",
                      which == 0           ? "no ties"
                              : which == 1 ? "ties"
                                           : "ties 21",
                      text,
                      row,
                      place,
                      column)
                << which << QString::fromLatin1(text) << row << place << column << colour;
    }

private slots:
    // Where every kind of text lands: L starts at the column, R ends there, C centres on it.
    void placement_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("row");
        QTest::addColumn<char>("place");
        QTest::addColumn<double>("column");
        QTest::addColumn<int>("colour");

        addRow(0, "RESULTS AFTER 22 OF 25 GAMES:", 3, 'C', 41, 14);
        // Labels without ties.
        addRow(0, "Overall:", 5, 'L', 23, 14);
        addRow(0, "Won", 5, 'L', 32, 11);
        addRow(0, "Lost", 5, 'L', 40.5, 11);
        addRow(0, "Home:", 6, 'L', 23, 14);
        addRow(0, "Away:", 7, 'L', 23, 14);
        addRow(0, "Predicted:", 9, 'L', 23, 14);
        addRow(0, "Won", 9, 'L', 34, 11);
        addRow(0, "Lost", 9, 'L', 42.5, 11);
        addRow(0, "Last  5:", 11, 'L', 24, 14);
        addRow(0, "Won", 11, 'L', 33, 11);
        addRow(0, "Lost", 11, 'L', 40.5, 11);
        addRow(0, "Last 10:", 12, 'L', 24, 14);
        addRow(0, "Last 20:", 13, 'L', 24, 14);
        // Values without ties. The counts of rows 5 to 9 end half a column right of the
        // layout's, the losses of the last games three quarters (a quarter with ties).
        addRow(0, "15", 5, 'R', 40, 15);
        addRow(0, "7", 5, 'R', 48.5, 15);
        addRow(0, "(0.682)", 5, 'R', 57, 15);
        addRow(0, "8", 6, 'R', 40, 15);
        addRow(0, "3", 6, 'R', 48.5, 15);
        addRow(0, "(0.727)", 6, 'R', 57, 15);
        addRow(0, "7", 7, 'R', 40, 15);
        addRow(0, "4", 7, 'R', 48.5, 15);
        addRow(0, "(0.636)", 7, 'R', 57, 15);
        // Predicted wins half a column right of the layout's 41.5 (37.5 with ties).
        addRow(0, "17", 9, 'R', 42, 15);
        addRow(0, "8", 9, 'R', 50.5, 15);
        addRow(0, "(0.682)", 9, 'R', 58, 15);
        addRow(0, "3", 11, 'R', 39.75, 15);
        addRow(0, "2", 11, 'R', 48, 15);
        addRow(0, "(0.600)", 11, 'R', 56, 15);
        addRow(0, "7", 12, 'R', 39.75, 15);
        addRow(0, "(0.700)", 12, 'R', 56, 15);
        addRow(0, "14", 13, 'R', 39.75, 15);
        addRow(0, "6", 13, 'R', 48, 15);
        addRow(0, "(0.700)", 13, 'R', 56, 15);
        // Streaks and scoring from row 2 + 13.
        addRow(0, "Current Streak:", 15, 'L', 19, 14);
        addRow(0, "Lost", 15, 'L', 35, 11);
        // The streak lines' "(Home" half a column left of 43, the away letter and length with
        // its ")" a quarter of a column right of 60 and 63.5.
        addRow(0, "(Home", 15, 'L', 42.5, 11);
        addRow(0, "W", 15, 'C', 50, 14);
        addRow(0, "Away", 15, 'L', 54, 11);
        addRow(0, "L", 15, 'C', 60.25, 14);
        addRow(0, ")", 15, 'L', 63.75, 11);
        addRow(0, "1", 15, 'R', 42, 15);
        addRow(0, "1", 15, 'R', 53.5, 15);
        addRow(0, "1", 15, 'R', 63.75, 15);
        addRow(0, "Longest Streak:", 16, 'L', 19, 14);
        addRow(0, "Won", 16, 'L', 35, 11);
        addRow(0, "W", 16, 'C', 60.25, 14);
        addRow(0, "4", 16, 'R', 42, 15);
        addRow(0, "4", 16, 'R', 53.5, 15);
        addRow(0, "5", 16, 'R', 63.75, 15);
        addRow(0, "Lost", 17, 'L', 35, 11);
        addRow(0, "L", 17, 'C', 50, 14);
        addRow(0, "2", 17, 'R', 63.75, 15);
        addRow(0, "Team Scoring:", 19, 'L', 20, 14);
        addRow(0, "Ave", 19, 'L', 38, 11);
        addRow(0, "Hi", 19, 'L', 48, 11);
        addRow(0, "Lo", 19, 'L', 55, 11);
        addRow(0, "3.6", 19, 'R', 47, 15);
        addRow(0, "8", 19, 'R', 54, 15);
        addRow(0, "0", 19, 'R', 61, 15);
        addRow(0, "Opponent Scoring:", 20, 'L', 20, 14);
        addRow(0, "2.6", 20, 'R', 47, 15);
        addRow(0, "7", 20, 'R', 54, 15);

        // With ties every label moves 4 columns left and a Tied column comes in.
        addRow(1, "RESULTS AFTER 8 OF 12 GAMES:", 3, 'C', 41, 14);
        addRow(1, "Overall:", 5, 'L', 19, 14);
        addRow(1, "Won", 5, 'L', 28, 11);
        addRow(1, "Lost", 5, 'L', 36.5, 11);
        addRow(1, "Tied", 5, 'L', 45.5, 11);
        addRow(1, "Tied", 7, 'L', 45.5, 11);
        addRow(1, "Predicted:", 9, 'L', 19, 14);
        addRow(1, "Won", 9, 'L', 30, 11);
        addRow(1, "Lost", 9, 'L', 38.5, 11);
        addRow(1, "Tied", 9, 'L', 47.5, 11);
        addRow(1, "Last  5:", 11, 'L', 20, 14);
        addRow(1, "Won", 11, 'L', 29, 11);
        addRow(1, "Lost", 11, 'L', 36.5, 11);
        addRow(1, "Tied", 11, 'L', 44.5, 11);
        addRow(1, "3", 5, 'R', 36, 15);
        addRow(1, "2", 5, 'R', 44.5, 15);
        addRow(1, "3", 5, 'R', 52, 15);
        addRow(1, "(0.375)", 5, 'R', 61, 15);
        addRow(1, "0", 6, 'R', 36, 15);
        addRow(1, "2", 6, 'R', 52, 15);
        addRow(1, "(0.000)", 6, 'R', 61, 15);
        addRow(1, "0", 7, 'R', 44.5, 15);
        addRow(1, "1", 7, 'R', 52, 15);
        addRow(1, "(0.750)", 7, 'R', 61, 15);
        addRow(1, "5", 9, 'R', 38, 15);
        addRow(1, "2", 9, 'R', 46.5, 15);
        addRow(1, "5", 9, 'R', 54, 15);
        addRow(1, "(0.375)", 9, 'R', 62, 15);
        addRow(1, "2", 11, 'R', 35.75, 15);
        addRow(1, "1", 11, 'R', 43.5, 15);
        addRow(1, "2", 11, 'R', 51.25, 15);
        addRow(1, "(0.400)", 11, 'R', 60, 15);
        // Streaks from row 2 + 11; the labels do not move with ties.
        addRow(1, "Current Streak:", 13, 'L', 19, 14);
        addRow(1, "Won ", 13, 'L', 35, 11);
        addRow(1, "2", 13, 'R', 42, 15);
        addRow(1, "W", 13, 'C', 50, 14);
        addRow(1, "4", 13, 'R', 63.75, 15);
        addRow(1, "2", 15, 'R', 53.5, 15);
        addRow(1, "2.3", 17, 'R', 47, 15);
        addRow(1, "1.9", 18, 'R', 47, 15);
        // The last-20 fraction with ties sits a quarter cell right of the others.
        addRow(2, "(1.000)", 12, 'R', 60, 15);
        addRow(2, "(1.000)", 13, 'R', 60.25, 15);
        addRow(2, "0", 13, 'R', 51.25, 15);
    }
    void placement()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(double, row);
        QFETCH(char, place);
        QFETCH(double, column);
        QFETCH(int, colour);
        const RecordingCanvas canvas = Draw(FiguresOf(SeasonNumber(which)));
        const double x = (column - 1) * 8;
        const QList<RecordingCanvas::Text> onRow = canvas.textsOnRow(row);
        bool found = false;
        for (const auto &t : onRow) {
            if (t.text != text)
                continue;
            const double edge = place == 'L' ? t.x : place == 'R' ? t.right() : (t.x + t.right()) / 2;
            if (std::abs(edge - x) < 1e-9) {
                found = true;
                QCOMPARE(t.color, PaletteColor(colour));
                QCOMPARE(t.bold, row == 3);
            }
        }
        QVERIFY2(found, qPrintable(QStringLiteral("row %1 holds: %2").arg(row).arg(Describe(onRow))));
    }

    void panelAndRowsFollowThePlayedGames_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("panelBottom");
        QTest::addColumn<QList<double>>("emptyRows");
        QTest::newRow("22 played") << 0 << (2 + 22 - 1) * 14.0 << QList<double> {4, 8, 10, 14, 18, 21, 22};
        QTest::newRow("8 played") << 1 << (2 + 20 - 1) * 14.0 << QList<double> {4, 8, 10, 12, 16, 19, 20, 21, 22};
    }
    void panelAndRowsFollowThePlayedGames()
    {
        QFETCH(int, which);
        QFETCH(double, panelBottom);
        QFETCH(QList<double>, emptyRows);
        const SummaryFigures figures = FiguresOf(SeasonNumber(which));
        const RecordingCanvas canvas = Draw(figures);
        bool body = false;
        for (const auto &f : canvas.fills())
            if (f.color == PaletteColor(PaletteIndex::Blue))
                body = f.x1 == 128 && f.y1 == 14 && f.x2 == 512 && f.y2 == panelBottom;
        QVERIFY(body);
        for (double r : emptyRows)
            QVERIFY2(canvas.textsOnRow(r).isEmpty(), qPrintable(Describe(canvas.textsOnRow(r))));
        bool tied = false;
        for (const auto &t : canvas.texts)
            tied = tied || t.text == QLatin1String("Tied");
        QCOMPARE(tied, which == 1);
        QCOMPARE(figures.ResultsTitle, canvas.texts.value(0).text);
    }

    // The current streak: a losing run shows "Lost"; no home game yet shows W and 0.
    void currentStreakWords_data()
    {
        QTest::addColumn<QString>("games");
        QTest::addColumn<int>("trackTies");
        QTest::addColumn<QStringList>("shown"); // word, length, home letter, length, away letter, length
        QTest::newRow("lost the last two") << "2-1H 1-2A 0-3H" << 0 << QStringList {"Lost", "2", "L", "1", "L", "1"};
        QTest::newRow("never at home") << "2-1A 3-1A" << 0 << QStringList {"Won ", "2", "W", "0", "W", "2"};
        QTest::newRow("a tie keeps the run unbeaten")
                << "1-2A 1-1H" << 1 << QStringList {"Won ", "1", "W", "1", "L", "1"};
        QTest::newRow("an untracked tie is a win") << "1-2H 1-1H" << 0 << QStringList {"Won ", "1", "W", "1", "W", "0"};
    }
    void currentStreakWords()
    {
        QFETCH(QString, games);
        QFETCH(int, trackTies);
        QFETCH(QStringList, shown);
        const RecordingCanvas canvas = Draw(FiguresOf(SeasonFromText(games, trackTies)));
        // Under 6 played games the streak block starts on row 2 + 9.
        auto at = [&](double left, double right) {
            for (const auto &t : canvas.textsOnRow(11))
                if ((left >= 0 && t.x == (left - 1) * 8) || (right >= 0 && t.right() == (right - 1) * 8))
                    return t.text;
            return QString();
        };
        auto centred = [&](double column) {
            for (const auto &t : canvas.textsOnRow(11))
                if ((t.x + t.right()) / 2 == (column - 1) * 8)
                    return t.text;
            return QString();
        };
        QCOMPARE(at(35, -1), shown[0]);
        QCOMPARE(at(-1, 42), shown[1]);
        QCOMPARE(centred(50), shown[2]);
        QCOMPARE(at(-1, 53.5), shown[3]);
        QCOMPARE(centred(60.25), shown[4]);
        QCOMPARE(at(-1, 63.75), shown[5]);
    }
};

QTEST_APPLESS_MAIN(TestSummaryDrawing)
#include "test_summary_drawing.moc"
