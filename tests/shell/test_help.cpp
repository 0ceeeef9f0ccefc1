#include "shell/AboutBox.h"
#include "shell/HelpAbout.h"
#include "shell/HelpWindow.h"
#include "shell/Toolbar.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

// A small help document that says where it lies, with a second section to follow a link to.
void WriteHelpDocument(const QString &folder, const QString &marker)
{
    QFile f(QDir(folder).filePath(QStringLiteral("team.html")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><body><h1 id=\"contents\">Contents %1</h1><p><a href=\"#keys\">Keys</a></p>"
                           "%2<h2 id=\"keys\">Keys</h2><p>Enter moves on.</p>%2</body></html>")
                    .arg(marker, QStringLiteral("<p>filler</p>").repeated(200))
                    .toUtf8());
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

    static QAction *Action(AppFixture &app, const char *name)
    {
        return app.window().findChild<QAction *>(QString::fromLatin1(name));
    }
    static HelpWindow *Help(AppFixture &app) { return app.window().helpAbout().helpWindow(); }
    static bool HelpShown(AppFixture &app) { return Help(app) && Help(app)->isVisible(); }

private slots:
    void f1OpensTheHelpDocumentAtItsContents()
    {
        AppFixture app;
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        QVERIFY(!Help(app));
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QVERIFY(HelpShown(app));
        QTextBrowser *browser = Help(app)->browser();
        QCOMPARE(browser->source().toLocalFile(), QDir(app.folder()).filePath(QStringLiteral("team.html")));
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Contents start")));
        // Owned by the main window, as a window of its own.
        QCOMPARE(Help(app)->parentWidget(), &app.window());
        QVERIFY(Help(app)->isWindow());
        // An open help window does not keep the program alive once the main window has closed.
        QVERIFY(!Help(app)->testAttribute(Qt::WA_QuitOnClose));
        // The idle state is left as it was.
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
    }

    void linksBackAndForward()
    {
        AppFixture app;
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        Action(app, "mnuHelpContents")->trigger();
        HelpWindow *help = Help(app);
        QTextBrowser *browser = help->browser();
        auto *back = help->findChild<QToolButton *>(QStringLiteral("help_back"));
        auto *forward = help->findChild<QToolButton *>(QStringLiteral("help_forward"));
        auto *contents = help->findChild<QToolButton *>(QStringLiteral("help_contents"));
        QVERIFY(back && forward && contents);
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        QUrl keys = browser->source();
        keys.setFragment(QStringLiteral("keys"));
        browser->setSource(keys);
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(browser->source().fragment(), QStringLiteral("keys"));

        // Showing help again starts at the contents with a fresh history.
        Action(app, "mnuHelpContents")->trigger();
        QCOMPARE(Help(app), help);
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QVERIFY(!back->isEnabled());
    }

    void f1DoesNothingWhileAScreenIsUp()
    {
        AppFixture app;
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        app.state().file.FileSaved = 0;
        // New hides the menus before its save question: a screen command is under way.
        bool enabledMeanwhile = true;
        bool shownMeanwhile = true;
        app.prompter.answerWith([&](const ScriptedPrompter::Question &) {
            enabledMeanwhile = Action(app, "mnuHelpContents")->isEnabled();
            QTest::keyClick(&app.window(), Qt::Key_F1);
            shownMeanwhile = HelpShown(app);
            return AnswerCancel;
        });
        Action(app, "mnuFileNew")->trigger();
        QCOMPARE(app.prompter.questions().size(), 1);
        QVERIFY(!enabledMeanwhile);
        QVERIFY(!shownMeanwhile);
        // Back in the idle state, F1 works again.
        QVERIFY(app.window().menusShown());
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QVERIFY(HelpShown(app));
    }

    void f1DoesNothingInTheEditor()
    {
        AppFixture app;
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        app.window().DoCommand(Command::Edit);
        if (app.state().window.CurrentScreen != ScreenCode::Editor)
            QSKIP("the editor screen is not built in this tree");
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QVERIFY(!HelpShown(app));
    }

    void foundInTheStartFolderAfterTheCurrentFolderMoves()
    {
        AppFixture app;
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        QTemporaryDir elsewhere;
        WriteHelpDocument(elsewhere.path(), QStringLiteral("elsewhere"));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QDir::setCurrent(before);
        QVERIFY(HelpShown(app));
        QCOMPARE(Help(app)->browser()->source().toLocalFile(),
                 QDir(app.folder()).filePath(QStringLiteral("team.html")));
        QVERIFY(Help(app)->browser()->toPlainText().contains(QStringLiteral("Contents start")));
    }

    void searchOrder()
    {
        AppFixture app;
        HelpAbout &h = app.window().helpAbout();
        const QStringList folders = h.helpSearchFolders();
        QVERIFY(folders.size() >= 3);
        QCOMPARE(folders.first(), QDir::cleanPath(app.folder()));
        QVERIFY(folders.contains(QDir::cleanPath(QCoreApplication::applicationDirPath())));
        // An installation moved to another prefix still finds its data folder.
        QVERIFY(folders.contains(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/scorewell")));

        // The first folder that has the document wins; a folder without it is passed over.
        QTemporaryDir a, b;
        h.setHelpSearchFolders({a.path(), b.path()});
        QVERIFY(h.findHelpDocument().isEmpty());
        WriteHelpDocument(b.path(), QStringLiteral("b"));
        QCOMPARE(h.findHelpDocument(), QDir(b.path()).filePath(QStringLiteral("team.html")));
        WriteHelpDocument(a.path(), QStringLiteral("a"));
        QCOMPARE(h.findHelpDocument(), QDir(a.path()).filePath(QStringLiteral("team.html")));
    }

    void notFoundSaysWhereItLooked()
    {
        AppFixture app;
        QTemporaryDir empty;
        const QString missing = empty.path() + QStringLiteral("/no such folder");
        app.window().helpAbout().setHelpSearchFolders({app.folder(), missing});
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QVERIFY(HelpShown(app));
        const QString text = Help(app)->browser()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("not found")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("team.html")), qPrintable(text));
        QVERIFY2(text.contains(app.folder()), qPrintable(text));
        QVERIFY2(text.contains(missing), qPrintable(text));
        QVERIFY(!Help(app)->findChild<QToolButton *>(QStringLiteral("help_contents"))->isEnabled());
        // Once the document is there, the next F1 shows it.
        WriteHelpDocument(app.folder(), QStringLiteral("start"));
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QVERIFY(Help(app)->browser()->toPlainText().contains(QStringLiteral("Contents start")));
    }

    void theHelpDocumentHoldsTogether()
    {
        const QString html = QString::fromUtf8(Bytes(QStringLiteral(SCOREWELL_HELP_DOC)));
        QVERIFY(!html.isEmpty());
        QSet<QString> ids;
        const QRegularExpression idRe(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
        for (auto it = idRe.globalMatch(html); it.hasNext();)
            ids.insert(it.next().captured(1));
        // Every topic a user looks for has its section.
        for (const char *section : {"contents",
                                    "getting-started",
                                    "editor-keys",
                                    "summary",
                                    "opponents",
                                    "plots",
                                    "printing",
                                    "recent-files",
                                    "file-format",
                                    "import-export"})
            QVERIFY2(ids.contains(QString::fromLatin1(section)), section);
        // No link inside the document leads nowhere.
        const QRegularExpression linkRe(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (auto it = linkRe.globalMatch(html); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            QVERIFY2(ids.contains(target), qPrintable(target));
        }
        QVERIFY(links >= 9);
        // The texts the program shows are quoted as it shows them.
        for (const char *quoted : {"team.ini", ".fyt", "No game results found.", "Help!"})
            QVERIFY2(html.contains(QString::fromLatin1(quoted)), quoted);
    }

    void theShippedDocumentOpensAtItsContents()
    {
        AppFixture app;
        QVERIFY(QFile::copy(QStringLiteral(SCOREWELL_HELP_DOC), app.path(QStringLiteral("team.html"))));
        QTest::keyClick(&app.window(), Qt::Key_F1);
        QTextBrowser *browser = Help(app)->browser();
        QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Getting started")));
        QVERIFY(!browser->documentTitle().isEmpty());
        // Every line, the command lines too, wraps within the window grown with the screen.
        // The pictures narrow with the window, down to a small screen's.
        HelpWindow *help = Help(app);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        for (int width : {help->width(), 1000, 700}) {
            help->resize(width, help->height());
            QCoreApplication::processEvents();
            const double widest = browser->document()->idealWidth();
            QVERIFY2(widest <= browser->viewport()->width(),
                     qPrintable(QStringLiteral("%1 pixels in %2").arg(widest).arg(browser->viewport()->width())));
        }
    }

    void aboutBoxMadeOnceHiddenAndCentred()
    {
        AppFixture app;
        AboutBox *box = app.window().helpAbout().aboutBox();
        QVERIFY(box);
        QCOMPARE(box, app.window().findChild<AboutBox *>());
        QVERIFY(!box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About Scorewell"));
        // 5805 x 3960 twips at 15 twips a pixel, grown by 27 / 12 at 1920 x 1080.
        QCOMPARE(box->size(), QSize(871, 594));
        const QRect screen = app.window().screen()->geometry();
        QCOMPARE(box->pos(), QPoint((screen.width() - 871) / 2, (screen.height() - 594) / 2));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(192, 192, 192));
        auto *title = box->findChild<QLabel *>(QStringLiteral("about_title"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Scorewell"));
        QCOMPARE(title->font().family(), QStringLiteral("Playbill"));
        QCOMPARE(title->font().pointSizeF(), 48.0 * 27 / 12);
        auto *panel = box->findChild<QWidget *>(QStringLiteral("about_panel"));
        QVERIFY(panel);
        QCOMPARE(title->parentWidget(), panel);
        QVERIFY(panel->width() > box->width() * 9 / 10);
        QVERIFY(panel->y() < box->height() / 10);
        auto *picture = box->findChild<QLabel *>(QStringLiteral("about_picture"));
        QVERIFY(picture && !picture->pixmap().isNull());
        auto *ok = box->findChild<QPushButton *>(QStringLiteral("about_ok"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
    }

    void aboutIsModalAndOkReturnsToTheWindowUnchanged()
    {
        AppFixture app;
        AboutBox *box = app.window().helpAbout().aboutBox();
        const QString title = app.window().windowTitle();
        const QImage canvasBefore = app.image();
        for (int round = 0; round < 2; ++round) {
            bool shown = false, modal = false, topModal = false, centred = false;
            QTimer::singleShot(0, box, [&] {
                shown = box->isVisible();
                modal = box->isModal();
                topModal = QApplication::activeModalWidget() == box;
                const QRect screen = box->screen()->geometry();
                centred = std::abs(box->geometry().center().x() - screen.center().x()) <= 1
                        && std::abs(box->geometry().center().y() - screen.center().y()) <= 1;
                box->findChild<QPushButton *>(QStringLiteral("about_ok"))->click();
            });
            // Should the click not close it, do not hang the run.
            QTimer::singleShot(5000, box, [box] { box->reject(); });
            Action(app, "mnuHelpAbout")->trigger();
            QVERIFY(shown);
            QVERIFY(modal);
            QVERIFY(topModal);
            QVERIFY(centred);
            QVERIFY(!box->isVisible());
            QCOMPARE(box->result(), int(QDialog::Accepted));
            // Still the same box, there for the next time.
            QCOMPARE(app.window().helpAbout().aboutBox(), box);
        }
        QCOMPARE(app.state().window.CurrentScreen, ScreenCode::Idle);
        QVERIFY(app.window().menusShown());
        QVERIFY(app.window().toolbar()->isVisible());
        QCOMPARE(app.window().windowTitle(), title);
        QCOMPARE(app.state().file.FileSaved, std::int16_t(1));
        QVERIFY(app.prompter.questions().isEmpty());
        QCOMPARE(app.image(), canvasBefore);
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
