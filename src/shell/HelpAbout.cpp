#include "shell/HelpAbout.h"

#include "shell/AboutBox.h"
#include "shell/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString HelpFileName = QStringLiteral("team.html");

QStringList DefaultSearchFolders(const QString &startFolder)
{
    QStringList folders;
    auto add = [&folders](const QString &folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    add(startFolder);
    add(QStringLiteral(SCOREWELL_DATA_DIR));
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty()) {
        // An installation moved to another prefix keeps its data beside bin/.
        add(exeDir + QStringLiteral("/../share/scorewell"));
        add(exeDir);
    }
#ifdef SCOREWELL_HELP_SOURCE_DIR
    // Running from the build tree.
    add(QStringLiteral(SCOREWELL_HELP_SOURCE_DIR));
#endif
    return folders;
}
} // namespace

HelpAbout::HelpAbout(QWidget *owner, QString startFolder, double layoutScale)
    : m_owner(owner)
    , m_startFolder(std::move(startFolder))
    , m_searchFolders(DefaultSearchFolders(m_startFolder))
    , m_layoutScale(layoutScale)
{ }

HelpAbout::~HelpAbout() = default;

QString HelpAbout::findHelpDocument() const
{
    for (const QString &folder : m_searchFolders) {
        const QFileInfo file(QDir(folder).filePath(HelpFileName));
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

void HelpAbout::ShowHelpContents()
{
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(m_owner);
    m_helpWindow->showContents(findHelpDocument(), m_searchFolders);
}

AboutBox *HelpAbout::aboutBox()
{
    // Made when first asked for, and kept: the start-up frame has no use for it.
    if (!m_aboutBox) {
        m_aboutBox = new AboutBox(m_owner, m_layoutScale);
        m_aboutBox->hide();
    }
    return m_aboutBox;
}

void HelpAbout::ShowAbout()
{
    aboutBox()->exec();
}
