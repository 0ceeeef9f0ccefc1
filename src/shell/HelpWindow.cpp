#include "shell/HelpWindow.h"

#include "shell/ChromeStyle.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString ContentsAnchor = QStringLiteral("contents");
}

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("help_window"));
    setWindowTitle(QStringLiteral("Scorewell Help"));
    // Help left open must not keep the program running after Exit has closed the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (owner)
        setFont(owner->font());

    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    auto makeButton = [this, buttons](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        buttons->addWidget(b);
        return b;
    };
    m_contents = makeButton("help_contents", QStringLiteral("&Contents"));
    m_back = makeButton("help_back", QStringLiteral("&Back"));
    m_forward = makeButton("help_forward", QStringLiteral("&Forward"));
    buttons->addStretch();
    layout->addLayout(buttons);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("help_browser"));
    // Links inside the document are followed here; links to the web go to the desktop's browser.
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);

    if (owner)
        UseChromeStyle(this, owner->style());
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_contents, &QToolButton::clicked, this, [this] {
        if (m_documentPath.isEmpty())
            return;
        QUrl url = QUrl::fromLocalFile(m_documentPath);
        url.setFragment(ContentsAnchor);
        m_browser->setSource(url);
    });

    const QScreen *s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 800, 600);
    // Half the screen wide and three quarters high, but never smaller than 640 x 400 grown as
    // the window's font is, so that the grown text keeps its lines.
    const auto *chrome = owner ? qobject_cast<const ChromeStyle *>(owner->style()) : nullptr;
    const double scale = chrome ? chrome->layoutScale() : 1.0;
    resize(std::min(avail.width(), std::max(int(640 * scale), avail.width() / 2)),
           std::min(avail.height(), std::max(int(400 * scale), avail.height() * 3 / 4)));
    move(avail.center() - rect().center());
}

void HelpWindow::showContents(const QString &documentPath, const QStringList &searched)
{
    m_documentPath = documentPath;
    m_contents->setEnabled(!documentPath.isEmpty());
    if (documentPath.isEmpty()) {
        m_browser->clearHistory();
        QString html = QStringLiteral("<h2>Help is not available</h2><p>The help document "
                                      "<b>team.html</b> was not found. Scorewell looked in these folders:</p><ul>");
        for (const QString &folder : searched)
            html += QStringLiteral("<li>%1</li>").arg(folder.toHtmlEscaped());
        html += QStringLiteral("</ul><p>Put team.html in one of them, or reinstall Scorewell.</p>");
        m_browser->setHtml(html);
    } else {
        m_browser->setSearchPaths({QFileInfo(documentPath).absolutePath()});
        QUrl url = QUrl::fromLocalFile(documentPath);
        url.setFragment(ContentsAnchor);
        // A fresh open starts a fresh history, at the contents.
        m_browser->clearHistory();
        m_browser->setSource(url);
        m_browser->clearHistory();
    }
    show();
    raise();
    activateWindow();
}
