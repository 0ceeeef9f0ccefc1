// The menu bar, its recent-file items and the tool buttons' actions.
#include "shell/MainWindow.h"

#include "shell/HelpAbout.h"
#include "shell/Toolbar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto addItem = [this](QMenu *menu,
                          const char *name,
                          const QString &caption,
                          QKeySequence shortcut,
                          std::function<void()> action) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
            m_shortcutActions.push_back(a);
        }
        connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
        return a;
    };
    auto addSeparator = [](QMenu *menu, const char *name) {
        QAction *s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    m_mnuFile = bar->addMenu(QStringLiteral("&File"));
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addItem(m_mnuFile, "mnuFileNew", QStringLiteral("&New Team File"), {}, [this] { DoCommand(Command::New); });
    addItem(m_mnuFile,
            "mnuFileOpen",
            QStringLiteral("&Open Team File"),
            QKeySequence(QStringLiteral("Ctrl+O")),
            [this] { DoCommand(Command::Open); });
    addSeparator(m_mnuFile, "mnuFileBar1");
    addItem(m_mnuFile,
            "mnuFileSave",
            QStringLiteral("&Save Team File"),
            QKeySequence(QStringLiteral("Ctrl+S")),
            [this] { Save(); });
    addItem(m_mnuFile,
            "mnuFileSaveAs",
            QStringLiteral("&Save Team File As"),
            QKeySequence(QStringLiteral("Ctrl+A")),
            [this] { DoCommand(Command::SaveAs); });
    addSeparator(m_mnuFile, "mnuFileBar2");
    for (int i = 0; i < RecentFiles::Size; ++i) {
        QAction *a = m_mnuFile->addAction(QString());
        a->setObjectName(QStringLiteral("mnuFileRecent(%1)").arg(i));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_mnuFileRecent[static_cast<std::size_t>(i)] = a;
    }
    m_mnuFileBar3 = addSeparator(m_mnuFile, "mnuFileBar3");
    m_mnuFileBar3->setVisible(false);
    addItem(m_mnuFile, "mnuFileExit", QStringLiteral("E&xit"), {}, [this] { DoCommand(Command::Exit); });

    m_mnuOpt = bar->addMenu(QStringLiteral("&View"));
    m_mnuOpt->setObjectName(QStringLiteral("mnuOpt"));
    addItem(m_mnuOpt, "mnuOptChange", QStringLiteral("&Change File Info"), {}, [this] {
        DoCommand(Command::ChangeFileInfo);
    });
    addItem(m_mnuOpt, "mnuOptEdit", QStringLiteral("&Edit Team File"), {}, [this] { DoCommand(Command::Edit); });
    addSeparator(m_mnuOpt, "mnuOptBar");
    addItem(m_mnuOpt, "mnuOptPlots", QStringLiteral("Team Results &Plots"), {}, [this] { DoCommand(Command::Plots); });
    addItem(m_mnuOpt, "mnuOptSummary", QStringLiteral("&Team Results Summary"), {}, [this] {
        DoCommand(Command::Summary);
    });
    addItem(m_mnuOpt, "mnuOptOpp", QStringLiteral("&Opponent Results Summary"), {}, [this] {
        DoCommand(Command::Opponents);
    });

    m_mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItem(m_mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1), [this] {
        m_toolbar->hideTip();
        m_helpAbout->ShowHelpContents();
    });
    addSeparator(m_mnuHelp, "mnuHelpBar");
    addItem(m_mnuHelp, "mnuHelpAbout", QStringLiteral("&About Scorewell"), {}, [this] { m_helpAbout->ShowAbout(); });
}

void MainWindow::setMenusShown(bool shown)
{
    m_menusShown = shown;
    for (QMenu *menu : {m_mnuFile, m_mnuOpt, m_mnuHelp})
        menu->menuAction()->setVisible(shown);
    // A hidden menu's shortcuts must not act, whatever the platform does with hidden menus.
    for (QAction *a : m_shortcutActions)
        a->setEnabled(shown);
    menuBar()->setVisible(shown);
}

void MainWindow::updateRecentMenu()
{
    bool any = false;
    for (int i = 0; i < RecentFiles::Size; ++i) {
        QAction *a = m_mnuFileRecent[static_cast<std::size_t>(i)];
        const bool used = !m_recent.RecentFile(i).isEmpty();
        a->setVisible(used);
        if (used) {
            a->setText(m_recent.caption(i));
            any = true;
        }
    }
    m_mnuFileBar3->setVisible(any);
}

void MainWindow::openRecent(int index)
{
    m_PendingPath = m_recent.RecentFile(index);
    m_OpenPending = true;
    DoCommand(Command::Open);
}

void MainWindow::runToolAction(int index)
{
    switch (index) {
    case 0:
        DoCommand(Command::New);
        break;
    case 1:
        DoCommand(Command::Open);
        break;
    case 2:
        Save();
        break;
    case 3:
        DoCommand(Command::Edit);
        break;
    case 4:
        DoCommand(Command::Plots);
        break;
    case 5:
        DoCommand(Command::Summary);
        break;
    case 6:
        DoCommand(Command::Opponents);
        break;
    case 7:
        m_toolbar->hideTip();
        m_helpAbout->ShowHelpContents();
        break;
    default:
        break;
    }
}
