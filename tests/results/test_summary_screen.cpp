#include "SummaryExpected.h"
#include "SummarySeasons.h"
#include "support/AppFixture.h"
#include "support/TestSeasons.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

QString Games(int played)
{
    QStringList games;
    for (int i = 0; i < played; ++i)
        games << (i % 3 == 2 ? QStringLiteral("1-2A") : QStringLiteral("3-1H"));
    return games.join(u' ');
}

// A control's geometry in canvas units.
QRectF CanvasRect(AppFixture &app, QWidget *w)
{
    const QWidget *canvas = app.window().canvasView();
    const double sx = canvas->width() / 640.0;
    const double sy = canvas->height() / 350.0;
    const QRect g = w->geometry();
    return {g.x() / sx, g.y() / sy, g.width() / sx, g.height() / sy};
}

bool IsColour(const QColor &c, int r, int g, int b)
{
    return std::abs(c.red() - r) < 24 && std::abs(c.green() - g) < 24 && std::abs(c.blue() - b) < 24;
}

// How many pixels of about that colour lie inside a canvas rectangle.
int CountColour(AppFixture &app, double x1, double y1, double x2, double y2, int r, int g, int b)
{
    const QImage &image = app.image();
    const QtCanvas &canvas = app.window().canvasView()->canvas();
    const QRect area = canvas.deviceRect(x1, y1, x2, y2).intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += IsColour(image.pixelColor(x, y), r, g, b) ? 1 : 0;
    return n;
}

} // namespace

class TestSummaryScreen : public QObject
{
    Q_OBJECT

    static void openSummary(AppFixture &app, const Season &season, const QString &name = QStringLiteral("LIONS.fyt"))
    {
        app.openFile(WriteSeasonFile(app.path(name), season));
        QCOMPARE(app.state().season.NumGames, season.NumGames);
        app.window().DoCommand(Command::Summary);
        AppFixture::processEvents();
    }

private slots:
    void panelAndButtonsFollowThePlayedGames_data()
    {
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("panelRows");
        QTest::addColumn<double>("buttonTop");
        QTest::newRow("5 played") << 5 << 18 << 234.5;
        QTest::newRow("6 played") << 6 << 20 << 262.5;
        QTest::newRow("11 played") << 11 << 21 << 276.5;
        QTest::newRow("21 played") << 21 << 22 << 290.5;
    }
    void panelAndButtonsFollowThePlayedGames()
    {
        QFETCH(int, played);
        QFETCH(int, panelRows);
        QFETCH(double, buttonTop);
        AppFixture app;
        app.openFile(WriteSeasonFile(app.path("LIONS.fyt"), SeasonFromText(Games(played), 0, 25)));
        QCOMPARE(app.state().stats.StatsCurrent, std::int16_t(0));
        app.window().findChild<QAction *>(QStringLiteral("mnuOptSummary"))->trigger();
        AppFixture::processEvents();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Summary);
        QCOMPARE(app.state().stats.StatsCurrent, std::int16_t(1));
        QCOMPARE(app.state().stats.PlayedGames, std::int16_t(played));
        QVERIFY(!app.window().menusShown());
        QVERIFY(app.prompter.questions().isEmpty());

        auto *print = app.find<QPushButton>(QStringLiteral("tres_print"));
        auto *done = app.find<QPushButton>(QStringLiteral("tres_done"));
        QVERIFY(print && done);
        QVERIFY(print->isVisible() && done->isVisible());
        QCOMPARE(print->text(), QStringLiteral("&Print"));
        QCOMPARE(done->text(), QStringLiteral("&OK"));
        QCOMPARE(print->parentWidget(), static_cast<QWidget *>(app.window().canvasView()));
        const double tolerance = 350.0 / app.window().canvasView()->height() + 1e-9;
        for (auto [button, left] : {std::pair {print, 360.0}, std::pair {done, 248.0}}) {
            const QRectF r = CanvasRect(app, button);
            QVERIFY2(std::abs(r.top() - buttonTop) <= tolerance, qPrintable(QString::number(r.top())));
            QVERIFY2(std::abs(r.left() - left) <= tolerance, qPrintable(QString::number(r.left())));
            QVERIFY(std::abs(r.width() - 64) <= tolerance);
            QVERIFY(std::abs(r.height() - 21) <= tolerance);
        }

        // The blue body ends at row 2 + rows - 1, the grey shadow one row lower.
        const double bottom = (2 + panelRows - 1) * 14.0;
        QVERIFY(IsColour(app.pixel(300, bottom - 4), 0, 0, 128));
        QVERIFY(IsColour(app.pixel(300, bottom + 7), 128, 128, 128));
        QVERIFY(IsColour(app.pixel(300, bottom + 18), 255, 255, 255));
        // The yellow title on row 3.
        QVERIFY(CountColour(app, 200, 28, 440, 44, 255, 255, 0) > 20);
    }

    // With ties the record labels start 4 columns further left and a Tied column appears.
    void tiesShiftTheRecordColumns_data()
    {
        QTest::addColumn<int>("trackTies");
        QTest::newRow("without ties") << 0;
        QTest::newRow("with ties") << 1;
    }
    void tiesShiftTheRecordColumns()
    {
        QFETCH(int, trackTies);
        AppFixture app;
        openSummary(app, SeasonFromText(QStringLiteral("2-2H 3-1A 0-1H 1-1A 4-2 2-3H"), trackTies, 12));
        // "Overall:" from column 19 (x 144) with ties, from column 23 (x 176) without.
        const int yellowLeft = CountColour(app, 144, 57, 172, 68, 255, 255, 0);
        QCOMPARE(yellowLeft > 10, trackTies == 1);
        // "Tied" in light cyan from column 45.5 (x 356) on the record rows.
        const int cyanTied = CountColour(app, 360, 57, 384, 68, 0, 255, 255);
        QCOMPARE(cyanTied > 10, trackTies == 1);
        QCOMPARE(app.state().ResultsTitle, QStringLiteral("RESULTS AFTER 6 OF 12 GAMES:"));
    }

    void refusesWithoutResults_data()
    {
        QTest::addColumn<bool>("staleLastGame");
        QTest::addColumn<QString>("message");
        QTest::newRow("no game has both scores") << false << "No results found.";
        QTest::newRow("the file's last game has none") << true << "No game results found.";
    }
    void refusesWithoutResults()
    {
        QFETCH(bool, staleLastGame);
        QFETCH(QString, message);
        AppFixture app;
        Season season = SeasonFromText(QStringLiteral("3-? ?-? ?-2"));
        if (staleLastGame)
            season.LastResultGame = 3;
        app.prompter.answer(AnswerOk);
        openSummary(app, season);
        QCOMPARE(app.prompter.questions().size(), 1);
        const auto q = app.prompter.questions()[0];
        QCOMPARE(q.text, message);
        QCOMPARE(q.title, QStringLiteral("No Summary Possible"));
        QCOMPARE(q.buttons, PromptButtons::Ok);
        QCOMPARE(q.icon, PromptIcon::None);
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("tres_print"))->isVisible());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("tres_done"))->isVisible());
        QVERIFY(IsColour(app.pixel(300, 100), 255, 255, 255));
    }

    void printSendsTheSummary()
    {
        AppFixture app;
        openSummary(app, SeasonWithoutTies());
        bool arrowAtQuestion = false;
        app.prompter.answerWith([&](const ScriptedPrompter::Question &) {
            arrowAtQuestion = QApplication::overrideCursor() == nullptr;
            return int(AnswerOk);
        });
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("tres_print")), Qt::LeftButton);
        QVERIFY(arrowAtQuestion);
        QCOMPARE(app.prompter.questions().size(), 1);
        const auto q = app.prompter.questions()[0];
        QCOMPARE(q.text, QStringLiteral("Make sure printer is on-line and ready."));
        QCOMPARE(q.title, QStringLiteral("Print"));
        QCOMPARE(q.buttons, PromptButtons::OkCancel);
        QCOMPARE(q.icon, PromptIcon::Exclamation);
        QCOMPARE(app.printers.names, QStringList {QStringLiteral("summary")});
        QCOMPARE(app.printers.pages.size(), std::size_t(1));
        QCOMPARE(app.printers.pages[0]->pages().size(), std::size_t(1));
        QCOMPARE(app.printers.pages[0]->pages()[0], ExpectedPrintoutWithoutTies());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The screen stays and can print again.
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Summary);
        QVERIFY(app.find<QPushButton>(QStringLiteral("tres_print"))->isVisible());
        app.prompter.answer(AnswerOk);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("tres_print")), Qt::LeftButton);
        QCOMPARE(app.printers.pages.size(), std::size_t(2));
        QVERIFY(!app.prompter.unexpected());
    }

    void cancelAtThePrinterQuestionPrintsNothing()
    {
        AppFixture app;
        openSummary(app, SeasonWithTies());
        app.prompter.answer(AnswerCancel);
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("tres_print")), Qt::LeftButton);
        QCOMPARE(app.prompter.questions().size(), 1);
        QVERIFY(app.printers.pages.empty());
        QVERIFY(app.printers.names.isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Summary);
    }

    void okReturnsToIdle()
    {
        AppFixture app;
        openSummary(app, SeasonWithTies());
        QVERIFY(!IsColour(app.pixel(300, 100), 255, 255, 255));
        QTest::mouseClick(app.find<QPushButton>(QStringLiteral("tres_done")), Qt::LeftButton);
        AppFixture::processEvents();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("tres_print"))->isVisible());
        QVERIFY(!app.find<QPushButton>(QStringLiteral("tres_done"))->isVisible());
        QVERIFY(IsColour(app.pixel(300, 100), 255, 255, 255));
        QVERIFY(app.prompter.questions().isEmpty());
    }
};

QTEST_MAIN(TestSummaryScreen)
#include "test_summary_screen.moc"
