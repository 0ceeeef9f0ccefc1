#include "support/AppFixture.h"
#include "support/TestSeasons.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// On a full season the games lie two pixels apart, so the cursor's repair touches several
// games at each step. Whatever the steps, the plot must end as a full drawing draws it.
namespace {

Season FullSeason()
{
    Season s;
    s.NumGames = Season::MaxGames;
    for (int g = 1; g <= s.NumGames; ++g) {
        s.TeamScore[g] = static_cast<std::int16_t>((g * 37) % 45);
        s.OppScore[g] = static_cast<std::int16_t>((g * 53) % 41);
        s.HomeAway[g] = static_cast<std::int16_t>(1 + g % 2);
        s.Opponent[g] = QStringLiteral("Owls");
    }
    s.FindLastPlayedGame();
    return s;
}

} // namespace

class TestPlotCursorFullSeason : public QObject
{
    Q_OBJECT

private slots:
    void stepsLeaveTheFullDrawing_data()
    {
        QTest::addColumn<int>("plot");
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("plot %1").arg(k))) << k;
    }

    void stepsLeaveTheFullDrawing()
    {
        QFETCH(int, plot);
        AppFixture app;
        app.openFile(WriteSeasonFile(app.path(QStringLiteral("FULL.fyt")), FullSeason()));
        app.window().DoCommand(Command::Plots);
        AppFixture::processEvents();
        auto *title = app.find<QPushButton>(QStringLiteral("plot_title(%1)").arg(plot - 1));
        QVERIFY(title);
        title->click();
        AppFixture::processEvents();
        auto *gscroll = app.find<QScrollBar>(QStringLiteral("gscroll"));
        QVERIFY(gscroll && gscroll->isVisible());
        QCOMPARE(gscroll->value(), 200);

        // Single steps from the end, a page step, steps back over ground already crossed, and
        // a walk to the first game and off it again.
        for (int g = 199; g >= 190; --g)
            gscroll->setValue(g);
        gscroll->setValue(120);
        for (int g = 121; g <= 126; ++g)
            gscroll->setValue(g);
        for (int g = 125; g >= 1; --g)
            gscroll->setValue(g);
        gscroll->setValue(2);
        gscroll->setValue(3);
        AppFixture::processEvents();

        const QImage afterSteps = app.image().copy();
        app.window().RepaintNow();
        AppFixture::processEvents();
        QCOMPARE(gscroll->value(), 3);
        QVERIFY(afterSteps == app.image());
    }
};

QTEST_MAIN(TestPlotCursorFullSeason)
#include "test_plot_cursor_full_season.moc"
