// View > Compare Seasons... in the real window: the dialog, the files read with the open season
// as it stands, the pages turned by keys and the scroll bar, Print and OK, and the screen's
// picture on the screen size this run is for.
#include "ComparisonHistories.h"
#include "history/ComparisonDrawing.h"
#include "history/ComparisonPlot.h"
#include "history/ComparisonPrintout.h"
#include "print/RecordingPrinterPage.h"
#include "season/TeamFile.h"
#include "shell/ScreenFitChecks.h"
#include "support/AccessibleTables.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// The seasons written as team files in the window's folder, by their titles; their paths.
QStringList WriteHistory(AppFixture &app, const std::vector<SeasonFile> &history)
{
    QStringList paths;
    for (const SeasonFile &s : history)
        paths << WriteSeasonFile(app.path(s.title + QStringLiteral(".fyt")), s.season);
    return paths;
}

// What the screen shows for those files: the seasons as the files hold them.
SeasonsComparison ComparisonOfFiles(const QStringList &paths)
{
    return CompareSeasons(ReadSeasonFiles(paths).seasons);
}

QAction *CompareItem(AppFixture &app)
{
    return app.find<QAction>(QStringLiteral("mnuOptCompare"));
}

QPushButton *Done(AppFixture &app)
{
    return app.find<QPushButton>(QStringLiteral("hist_done"));
}

QPushButton *Print(AppFixture &app)
{
    return app.find<QPushButton>(QStringLiteral("hist_print"));
}

QScrollBar *Pages(AppFixture &app)
{
    return app.find<QScrollBar>(QStringLiteral("hist_scroll"));
}

// A control's place on the canvas, in canvas units.
QRectF CanvasPlace(AppFixture &app, const QWidget *control)
{
    const QWidget *canvas = app.window().canvasView();
    const QRect r(control->mapTo(canvas, QPoint(0, 0)), control->size());
    const double sx = Canvas::Width / canvas->width();
    const double sy = Canvas::Height / canvas->height();
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
}

// Whether `inner` lies in `area`, give or take a pixel of rounding.
bool Inside(const QRectF &inner, const CanvasArea &area)
{
    constexpr double slack = 1.5;
    return inner.left() >= area.x1 - slack && inner.right() <= area.x2 + slack && inner.top() >= area.y1 - slack
            && inner.bottom() <= area.y2 + slack;
}

bool Near(const QColor &pixel, Color c)
{
    return std::abs(pixel.red() - c.r) < 40 && std::abs(pixel.green() - c.g) < 40 && std::abs(pixel.blue() - c.b) < 40;
}

QList<QAccessibleInterface *> Tables(QAccessibleInterface *canvas)
{
    QList<QAccessibleInterface *> tables;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (QAccessibleInterface *c = canvas->child(i); c && c->role() == QAccessible::Table && !c->state().invisible)
            tables << c;
    return tables;
}

QStringList Named(QAccessibleInterface *canvas, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (QAccessibleInterface *c = canvas->child(i); c && c->role() == role && !c->state().invisible)
            names << c->text(QAccessible::Name);
    return names;
}

} // namespace

class TestComparisonScreen : public QObject
{
    Q_OBJECT

    // Opens the first of `paths` as the team file and compares them all.
    static void Compare(AppFixture &app, const QStringList &paths)
    {
        app.prompter.chooseFiles(paths);
        CompareItem(app)->trigger();
        AppFixture::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The screen this run is for, as the build names it.
        QCOMPARE(AppFixture::screenSize(), qEnvironmentVariable("SCOREWELL_TEST_SCREEN"));
    }

    // The dialog starts beside the open file with it chosen, takes several files, and the screen
    // comes up in place of the menus.
    void theDialogStartsAtTheOpenFile()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[1]);
        QVERIFY(CompareItem(app)->isVisible());
        Compare(app, paths);

        QCOMPARE(app.prompter.dialogs().size(), 1);
        const ScriptedPrompter::DialogCall &call = app.prompter.dialogs()[0];
        QVERIFY(call.several);
        QVERIFY(!call.save);
        QCOMPARE(call.request.title, QStringLiteral("Compare Seasons"));
        QCOMPARE(call.request.filter, QStringLiteral("Team Files (*.fyt)"));
        QCOMPARE(call.request.directory, app.folder());
        QCOMPARE(call.request.initialName, QStringLiteral("LIONS97.fyt"));
        QVERIFY(call.request.fileMustExist);

        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::SeasonsComparison);
        QVERIFY(!app.window().menusShown());
        for (QWidget *control : {static_cast<QWidget *>(Done(app)), static_cast<QWidget *>(Print(app))})
            QVERIFY(control->isVisible() && control->isEnabled());
        QCOMPARE(Pages(app)->minimum(), 1);
        QCOMPARE(Pages(app)->maximum(), int(ComparisonPages(ComparisonOfFiles(paths)).size()));
        QCOMPARE(Pages(app)->value(), 1);
        QCOMPARE(QApplication::focusWidget(), Done(app));
        QVERIFY(app.prompter.questions().isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // While the screen is up its menu item is out of reach with the other menus; OK brings them
    // back and takes the screen's controls away.
    void okGoesBackToTheIdleState()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[0]);
        Compare(app, paths);
        QVERIFY(!app.window().menusShown());
        QVERIFY(!app.find<QMenu>(QStringLiteral("mnuOpt"))->menuAction()->isVisible());
        QTest::mouseClick(Done(app), Qt::LeftButton);
        AppFixture::processEvents();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
        for (QWidget *control : {static_cast<QWidget *>(Done(app)),
                                 static_cast<QWidget *>(Print(app)),
                                 static_cast<QWidget *>(Pages(app))}) {
            QVERIFY(!control->isVisible());
            QVERIFY(!control->isEnabled());
        }
        QCOMPARE(app.pixel(320, 175), QColor(255, 255, 255));
    }

    // The keyboard alone: Escape on any control is OK; Alt+P prints, Alt+O is OK; the controls
    // say what they are.
    void fromTheKeyboard_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("on OK") << "hist_done";
        QTest::newRow("on Print") << "hist_print";
        QTest::newRow("on the scroll bar") << "hist_scroll";
    }
    void fromTheKeyboard()
    {
        QFETCH(QString, control);
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[0]);
        Compare(app, paths);
        QCOMPARE(Pages(app)->accessibleName(), QStringLiteral("Page"));
        QCOMPARE(Pages(app)->accessibleDescription(), QStringLiteral("Page 1 of 2"));
        QTest::keyClick(Pages(app), Qt::Key_PageDown);
        QCOMPARE(Pages(app)->accessibleDescription(), QStringLiteral("Page 2 of 2"));
        QCOMPARE(Done(app)->text(), QStringLiteral("&OK"));
        QCOMPARE(Print(app)->text(), QStringLiteral("&Print"));

        app.prompter.answer(AnswerCancel);
        QTest::keyClick(&app.window(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(app.prompter.questions().size(), 1); // the printer question, cancelled
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::SeasonsComparison);

        QTest::keyClick(app.find<QWidget>(control), Qt::Key_Escape);
        AppFixture::processEvents();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());

        Compare(app, paths);
        QTest::keyClick(&app.window(), Qt::Key_O, Qt::AltModifier);
        AppFixture::processEvents();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(!app.prompter.unexpected());
    }

    // A screen reader reads each page from the canvas: its title, the table as the page shows
    // it, and on the plot's page every season's fraction game by game and its legend line.
    void aScreenReaderReadsEachPage()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[0]);
        Compare(app, paths);
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(app.window().canvasView());
        QVERIFY(canvas);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("3 SEASONS COMPARED:"));
        const QList<QAccessibleInterface *> tables = Tables(canvas);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(ColumnHeaders(tables[0]),
                 (QStringList {"Season",
                               "Played",
                               "Overall",
                               "Fraction",
                               "Home",
                               "Away",
                               "Points",
                               "Longest Won",
                               "Longest Lost"}));
        QCOMPARE(tables[0]->tableInterface()->rowCount(), 4);
        QCOMPARE(Row(tables[0], 0), (QStringList {"LIONS96", "4", "3-1", "(0.750)", "2-0", "1-1", "72-61", "2", "1"}));
        QCOMPARE(Row(tables[0], 3).constFirst(), QStringLiteral("All seasons"));
        // LIONS96 won, lost, then won twice; OLDSEASON won, then lost.
        QCOMPARE(ColumnHeaders(tables[1]), (QStringList {"Game", "LIONS96", "LIONS97", "OLDSEASON"}));
        QCOMPARE(tables[1]->tableInterface()->rowCount(), 4);
        QCOMPARE(Row(tables[1], 0), (QStringList {"1", "1.000", "0.000", "1.000"}));
        QCOMPARE(Row(tables[1], 1), (QStringList {"2", "0.500", "0.000", "0.500"}));
        QCOMPARE(Row(tables[1], 3), (QStringList {"4", "0.750", "", ""}));
        const QStringList lines = Named(canvas, QAccessible::StaticText);
        QVERIFY2(lines.contains(QStringLiteral("Page 1 of 2")), qPrintable(lines.join(u'|')));
        QVERIFY2(lines.contains(QStringLiteral(
                         "LIONS96 (light blue circles): 4 games played, winning fraction 0.750 at the end")),
                 qPrintable(lines.join(u'|')));
        QCOMPARE(Named(canvas, QAccessible::Heading), (QStringList {"3 SEASONS COMPARED:", "Winning Fraction"}));

        QTest::keyClick(Done(app), Qt::Key_PageDown);
        QCOMPARE(canvas->text(QAccessible::Name), QStringLiteral("ALL-TIME RECORD AGAINST 4 OPPONENTS:"));
        const QList<QAccessibleInterface *> opponents = Tables(canvas);
        QCOMPARE(opponents.size(), 1);
        QCOMPARE(ColumnHeaders(opponents[0]).constFirst(), QStringLiteral("Opponent"));
        QCOMPARE(ColumnHeaders(opponents[0]).constLast(), QStringLiteral("Score"));
        QCOMPARE(Row(opponents[0], 0).constFirst(), QStringLiteral("Bears"));
        QVERIFY(Named(canvas, QAccessible::StaticText).contains(QStringLiteral("Page 2 of 2")));

        // The controls name themselves, without their access-key marks.
        for (QWidget *control : {static_cast<QWidget *>(Done(app)),
                                 static_cast<QWidget *>(Print(app)),
                                 static_cast<QWidget *>(Pages(app))}) {
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.contains(u'&'), qPrintable(control->objectName()));
        }
        QTest::keyClick(Done(app), Qt::Key_Escape);
        QCOMPARE(canvas->text(QAccessible::Name), QString());
    }

    // The open season is compared as it is in memory, changes and all, and nothing is saved or
    // asked for it.
    void theOpenSeasonAsItStands()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        const QString open = paths[1]; // LIONS97, its game 4 not played yet
        app.openFile(open);
        const QByteArray onDisk = Bytes(open);
        Season &s = app.state().season;
        s.TeamScore[4] = 30;
        s.OppScore[4] = 0;
        s.FindLastPlayedGame();
        app.state().file.FileSaved = 0;

        Compare(app, paths);
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::SeasonsComparison);
        QVERIFY(app.prompter.questions().isEmpty());
        QCOMPARE(app.prompter.dialogs().size(), 1);
        QCOMPARE(Bytes(open), onDisk);
        QCOMPARE(app.state().file.FileSaved, std::int16_t(0));

        // The printout says what the screen shows: LIONS97 with four games played.
        app.prompter.answer(AnswerOk);
        QTest::mouseClick(Print(app), Qt::LeftButton);
        QCOMPARE(app.printers.pages.size(), std::size_t(1));
        std::vector<SeasonFile> expected = ReadSeasonFiles(paths).seasons;
        for (SeasonFile &f : expected)
            if (f.title == QLatin1String("LIONS97"))
                f.season = s;
        RecordingPrinterPage page;
        QVERIFY(PrintSeasonsComparison(page, CompareSeasons(expected), true));
        QCOMPARE(app.printers.pages[0]->allLines(), page.allLines());
        QVERIFY(app.printers.pages[0]->allLines().join(u'\n').contains(QStringLiteral("LIONS97")));
        RecordingPrinterPage fromDisk;
        PrintSeasonsComparison(fromDisk, ComparisonOfFiles(paths), true);
        QVERIFY(fromDisk.allLines() != page.allLines());
        QVERIFY(!app.prompter.unexpected());
    }

    // An untitled season has no file: the dialog starts in the current folder with nothing
    // chosen, and a file it was made after is read from the disk.
    void anUntitledSeasonIsNotAFile()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[1]);
        app.find<QAction>(QStringLiteral("mnuFileNewFrom"))->trigger();
        QCOMPARE(app.state().file.FileTitle, QStringLiteral("NEW"));
        Compare(app, paths);
        const FileDialogRequest &r = app.prompter.dialogs().constLast().request;
        QCOMPARE(r.directory, QString());
        QCOMPARE(r.initialName, QStringLiteral("*.fyt"));
        app.prompter.answer(AnswerOk);
        QTest::mouseClick(Print(app), Qt::LeftButton);
        RecordingPrinterPage fromDisk;
        PrintSeasonsComparison(fromDisk, ComparisonOfFiles(paths), true);
        QCOMPARE(app.printers.pages.at(0)->allLines(), fromDisk.allLines());
        QVERIFY(!app.prompter.unexpected());
    }

    void cancelChangesNothing()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[0]);
        app.prompter.chooseFiles(std::nullopt);
        CompareItem(app)->trigger();
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
        QVERIFY(!Done(app) || !Done(app)->isVisible());
        QVERIFY(app.prompter.questions().isEmpty());
        QVERIFY(!app.prompter.unexpected());
    }

    // Files that give no season are named with their reasons; the rest are compared, and with
    // none left the command ends where it began.
    void filesThatDoNotOpen_data()
    {
        QTest::addColumn<bool>("goodOnes");
        QTest::newRow("among good ones") << true;
        QTest::newRow("all of them") << false;
    }
    void filesThatDoNotOpen()
    {
        QFETCH(bool, goodOnes);
        AppFixture app;
        QStringList paths = goodOnes ? WriteHistory(app, HandMadeHistory()) : QStringList();
        const QString damaged = app.path(QStringLiteral("DAMAGED.fyt"));
        QVERIFY(Write(damaged, "not a team file\r\n"));
        const QString missing = app.path(QStringLiteral("GONE.fyt"));
        paths << damaged << missing;
        app.prompter.answer(AnswerOk);
        Compare(app, paths);

        QCOMPARE(app.prompter.questions().size(), 1);
        const ScriptedPrompter::Question &q = app.prompter.questions()[0];
        QCOMPARE(q.title, QStringLiteral("Compare Seasons"));
        QCOMPARE(q.buttons, PromptButtons::Ok);
        QCOMPARE(q.icon, PromptIcon::Exclamation);
        QVERIFY2(q.text.startsWith(goodOnes ? QStringLiteral("2 files are left out of the comparison:\n\n")
                                            : QStringLiteral("No season could be read")),
                 qPrintable(q.text));
        for (const SeasonFileProblem &p : ReadSeasonFiles({damaged, missing}).problems)
            QVERIFY2(q.text.contains(p.reason), qPrintable(p.reason));
        QVERIFY(q.text.contains(QStringLiteral("GONE.fyt")));
        if (goodOnes) {
            QCOMPARE(app.state().window.CurrentScreen, ScreenCode::SeasonsComparison);
            QCOMPARE(Pages(app)->maximum(),
                     int(ComparisonPages(CompareSeasons(ReadSeasonFiles(paths).seasons)).size()));
        } else {
            QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
            QVERIFY(app.window().menusShown());
        }
        QVERIFY(!app.prompter.unexpected());
    }

    // Page Down and Page Up from any control of the screen, Home and End, the scroll bar's own
    // keys and its value: each shows its page, with the buttons where that page leaves room.
    void pagesTurn()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, LongHistory(8, 30));
        app.openFile(paths.constLast());
        Compare(app, paths);
        const std::vector<ComparisonPage> pages = ComparisonPages(ComparisonOfFiles(paths));
        QCOMPARE(int(pages.size()), 4); // seasons, plot, two of opponents
        const QImage first = app.image().copy();

        QList<QImage> seen;
        auto checkPage = [&](int index) {
            QCOMPARE(Pages(app)->value(), index + 1);
            const CanvasArea buttons = ComparisonButtonsArea(pages[std::size_t(index)].kind);
            QVERIFY(Inside(CanvasPlace(app, Done(app)), buttons));
            QVERIFY(Inside(CanvasPlace(app, Print(app)), buttons));
            QVERIFY(CanvasPlace(app, Done(app)).right() < CanvasPlace(app, Print(app)).left());
            QVERIFY(Inside(CanvasPlace(app, Pages(app)), ComparisonScrollArea()));
            QVERIFY(Done(app)->isVisible() && Print(app)->isVisible() && Pages(app)->isVisible());
            seen << app.image().copy();
        };
        checkPage(0);
        QTest::keyClick(Done(app), Qt::Key_PageDown);
        checkPage(1);
        QTest::keyClick(Print(app), Qt::Key_PageDown);
        checkPage(2);
        QTest::keyClick(Pages(app), Qt::Key_PageDown);
        checkPage(3);
        QTest::keyClick(Pages(app), Qt::Key_PageDown); // past the last page: stays
        QCOMPARE(Pages(app)->value(), 4);
        QTest::keyClick(Done(app), Qt::Key_PageUp);
        QCOMPARE(Pages(app)->value(), 3);
        QTest::keyClick(Done(app), Qt::Key_Home);
        QCOMPARE(Pages(app)->value(), 1);
        QCOMPARE(app.image(), first);
        QTest::keyClick(Print(app), Qt::Key_End);
        QCOMPARE(Pages(app)->value(), 4);
        QTest::keyClick(Pages(app), Qt::Key_Up);
        QCOMPARE(Pages(app)->value(), 3);
        Pages(app)->setValue(2);
        AppFixture::processEvents();
        checkPage(1);
        // Four pages, four pictures.
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                QVERIFY2(seen[i] != seen[j], qPrintable(QStringLiteral("pages %1 and %2").arg(i + 1).arg(j + 1)));
        QCOMPARE(seen[4], seen[1]);
        QVERIFY(!app.prompter.unexpected());
    }

    // Print asks the printer question and prints the comparison with its plot, as the report's PDF.
    void printPrintsTheComparison()
    {
        AppFixture app;
        const QStringList paths = WriteHistory(app, HandMadeHistory());
        app.openFile(paths[0]);
        Compare(app, paths);
        QTest::keyClick(Pages(app), Qt::Key_PageDown);
        app.prompter.answer(AnswerOk);
        QTest::mouseClick(Print(app), Qt::LeftButton);
        QCOMPARE(app.printers.names, QStringList {QStringLiteral("seasons")});
        RecordingPrinterPage expected;
        QVERIFY(PrintSeasonsComparison(expected, ComparisonOfFiles(paths), true));
        QCOMPARE(app.printers.pages[0]->pages(), expected.pages());
        QCOMPARE(app.printers.pages[0]->ops(), expected.ops());
        // The screen stays, on its page.
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::SeasonsComparison);
        QCOMPARE(Pages(app)->value(), 2);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        app.prompter.answer(AnswerCancel);
        QTest::mouseClick(Print(app), Qt::LeftButton);
        QCOMPARE(app.printers.pages.size(), std::size_t(1));
        QVERIFY(!app.prompter.unexpected());
    }

    // The screen's picture on this screen size, every page: the seasons' panel and the plot
    // where they belong, every text inside its panel and clear of the others and of the
    // controls, every caption inside its button.
    void pictureOnThisScreen_data()
    {
        QTest::addColumn<int>("seasons");
        QTest::addColumn<int>("games");
        QTest::newRow("three seasons") << 0 << 0;
        QTest::newRow("twenty seasons of 200 games") << 20 << 200;
    }
    void pictureOnThisScreen()
    {
        QFETCH(int, seasons);
        QFETCH(int, games);
        AppFixture app;
        const QStringList paths = WriteHistory(app, seasons ? LongHistory(seasons, games) : HandMadeHistory());
        app.openFile(paths[0]);
        Compare(app, paths);
        const SeasonsComparison c = ComparisonOfFiles(paths);
        const std::vector<ComparisonPage> pages = ComparisonPages(c);
        QCOMPARE(Pages(app)->maximum(), int(pages.size()));

        CanvasWidget *canvas = app.window().canvasView();
        const QSizeF pixel(Canvas::Width / canvas->canvas().image().width(),
                           Canvas::Height / canvas->canvas().image().height());
        for (int p = 0; p < int(pages.size()); ++p) {
            Pages(app)->setValue(p + 1);
            AppFixture::processEvents();
            TextBoxCanvas tap(canvas->canvas());
            app.window().setCanvasTap(&tap);
            app.window().RepaintNow();
            app.window().setCanvasTap(nullptr);
            QStringList problems = ScreenFit::CheckTexts(tap.items, pixel);
            problems += ScreenFit::CheckControls(app.window().centralWidget(), canvas, tap.items);
            for (const QString &problem : problems)
                qWarning("page %d: %s", p + 1, qPrintable(problem));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2 problems").arg(p + 1).arg(problems.size())));

            const ComparisonPage &page = pages[std::size_t(p)];
            if (page.kind != ComparisonPageKind::Plot)
                QVERIFY(Near(app.pixel(300, 60), PaletteColor(PaletteIndex::Blue)));
            if (page.kind == ComparisonPageKind::Plot || page.kind == ComparisonPageKind::SeasonsAndPlot) {
                const CanvasArea plot = ComparisonPlotArea(page);
                int white = 0, all = 0;
                for (double x = plot.x1 + 2; x < plot.x2 - 2; x += 7)
                    for (double y = plot.y1 + 2; y < plot.y2 - 2; y += 7, ++all)
                        white += Near(app.pixel(x, y), PaletteColor(PaletteIndex::White));
                QVERIFY2(white > all / 2, qPrintable(QStringLiteral("%1 of %2 white").arg(white).arg(all)));
                // The legend's first sample in the first season's colour.
                const Color first = PaletteColor(ScreenSeasonStyle(page.first).color);
                bool found = false;
                for (double x = plot.x2 + 20; x < ComparisonScrollArea().x1 && !found; x += 0.5)
                    for (double y = plot.y1 - 6; y < plot.y1 + 60 && !found; y += 0.5)
                        found = app.pixel(x, y) == QColor(first.r, first.g, first.b);
                QVERIFY(found);
            }
        }
        QVERIFY(!app.prompter.unexpected());
    }
};

QTEST_MAIN(TestComparisonScreen)
#include "test_comparison_screen.moc"
