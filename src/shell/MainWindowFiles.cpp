// Save, Save As, and the dialog and reading of Open.
#include "shell/MainWindow.h"

#include "exchange/ExchangeCommands.h"
#include "season/TeamFile.h"
#include "shell/Toolbar.h"

#include <QFileInfo>

void MainWindow::Save()
{
    m_toolbar->hideTip();
    SaveTeamFile(m_state.file.FileTitle != QLatin1String("NEW") ? 0 : 1);
}

bool MainWindow::SaveTeamFile(int askName)
{
    FileState &f = m_state.file;
    m_state.window.CurrentScreen = ScreenCode::Idle;
    // The name chosen becomes the file's only once the save has worked: after a failed Save As
    // the next Save still goes to the file that was open, and the caption still names it.
    QString path = f.FilePath;
    QString title = f.FileTitle;
    if (askName == 1 || f.FileTitle == QLatin1String("NEW")) {
        FileDialogRequest request;
        request.title = QStringLiteral("Save Team File As");
        request.filter = QStringLiteral("Team Files (*.fyt)");
        request.initialName = f.FileTitle + QStringLiteral(".fyt");
        request.defaultSuffix = QStringLiteral("fyt");
        request.overwritePrompt = true;
        if (f.FileTitle != QLatin1String("NEW") && !f.FilePath.isEmpty())
            request.directory = QFileInfo(f.FilePath).absolutePath();
        const auto chosen = m_prompter->saveFileName(request);
        if (!chosen)
            return false;
        path = *chosen;
        title = FileTitleOfPath(path);
        if (title == QLatin1String("*"))
            title = QStringLiteral("NEW");
    }
    setBusy(true);
    const std::optional<QString> failure = SaveTeamFileAtomic(path, m_state.season);
    setBusy(false);
    if (failure) {
        // A failed save must not look like success: the season stays unsaved and the old file whole.
        m_prompter->message(QStringLiteral("The team file could not be saved to %1.\n\n%2").arg(path, *failure),
                            QStringLiteral("Save Team File"),
                            PromptButtons::Ok,
                            PromptIcon::Critical);
        return false;
    }
    f.FilePath = path;
    f.FileTitle = title;
    updateWindowTitle();
    m_recent.AddRecentFile(f.FilePath);
    updateRecentMenu();
    f.FileSaved = 1;
    return true;
}

std::optional<QString> MainWindow::askOpenPath()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Team File");
    request.filter = QStringLiteral("Team Files (*.fyt)");
    request.initialName = QStringLiteral("*.fyt");
    request.fileMustExist = true;
    return m_prompter->openFileName(request);
}

void MainWindow::ReadTeamFile(const QString &path)
{
    const OpenTarget target = OpenTargetFor(path);
    m_state.stats.StatsCurrent = 0;
    for (;;) {
        setBusy(true);
        auto result = ReadTeamFileFrom(target.filePath);
        setBusy(false);
        if (auto *season = std::get_if<Season>(&result)) {
            // Only a whole, checked file replaces the season in memory.
            m_state.season = std::move(*season);
            m_state.file.FilePath = target.filePath;
            m_state.file.FileTitle = target.fileTitle;
            m_recent.AddRecentFile(target.filePath);
            updateRecentMenu();
            updateWindowTitle();
            m_state.file.FileSaved = 1;
            return;
        }
        const QString description = std::get<TeamFileError>(result).description;
        const int answer = m_prompter->message(description,
                                               QStringLiteral("File Open Error"),
                                               PromptButtons::RetryCancel,
                                               PromptIcon::Critical);
        if (answer != AnswerRetry)
            return;
    }
}

void MainWindow::importSchedule()
{
    m_toolbar->hideTip();
    const bool imported = ImportSchedule(this, *m_prompter, m_state, [this] {
        return SaveBefore(QStringLiteral("Import Schedule"), QStringLiteral("import a schedule?"));
    });
    if (imported) {
        updateWindowTitle();
        RepaintNow();
    }
}

void MainWindow::exportGameList()
{
    m_toolbar->hideTip();
    ExportGameList(*m_prompter, m_state);
}
