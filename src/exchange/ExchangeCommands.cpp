#include "exchange/ExchangeCommands.h"

#include "exchange/CsvWriter.h"
#include "exchange/ImportPreviewDialog.h"
#include "exchange/ScheduleFile.h"
#include "files/WholeFile.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The hourglass over file work, restored on every way out.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

QString FolderOf(const FileState &file)
{
    return file.FileTitle != QLatin1String("NEW") && !file.FilePath.isEmpty() ? QFileInfo(file.FilePath).absolutePath()
                                                                              : QString();
}

} // namespace

bool ImportSchedule(QWidget *parent, Prompter &prompter, ProgramState &state, const std::function<bool()> &saveBefore)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Import Schedule");
    request.filter = QString::fromLatin1(ScheduleFileFilter);
    request.directory = FolderOf(state.file);
    request.fileMustExist = true;
    const auto chosen = prompter.openFileName(request);
    if (!chosen)
        return false;

    std::variant<QByteArray, ImportError> bytes;
    ImportOutcome outcome;
    ScheduleFormat format = ScheduleFormat::Csv;
    {
        BusyPointer busy;
        bytes = ReadScheduleBytes(*chosen);
        if (const auto *data = std::get_if<QByteArray>(&bytes)) {
            format = ScheduleFormatOf(*chosen, *data);
            outcome = ReadSchedule(*data, format);
        }
    }
    const ImportError *error = std::get_if<ImportError>(&bytes);
    if (!error)
        error = std::get_if<ImportError>(&outcome);
    if (error) {
        prompter.message(QStringLiteral("%1 cannot be imported.\n\n%2")
                                 .arg(QFileInfo(*chosen).fileName(), error->description),
                         QStringLiteral("Import Schedule"),
                         PromptButtons::Ok,
                         PromptIcon::Critical);
        return false;
    }

    ImportPreviewDialog preview(*chosen,
                                std::get<QByteArray>(std::move(bytes)),
                                format,
                                std::get<ScheduleImport>(std::move(outcome)),
                                parent);
    const int result = prompter.runDialog(preview);
    if (result != QDialog::Accepted)
        return false;
    Season season = preview.season();
    if (saveBefore && !saveBefore())
        return false;

    state.season = std::move(season);
    state.file.FileTitle = QStringLiteral("NEW");
    state.file.FileSaved = 0;
    state.stats.StatsCurrent = 0;
    state.window.CurrentScreen = ScreenCode::Idle;
    return true;
}

bool ExportGameList(Prompter &prompter, const ProgramState &state)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Export Game List");
    request.filter = QStringLiteral("CSV Files (*.csv)");
    request.initialName = state.file.FileTitle + QStringLiteral(".csv");
    request.defaultSuffix = QStringLiteral("csv");
    request.directory = FolderOf(state.file);
    request.overwritePrompt = true;
    const auto chosen = prompter.saveFileName(request);
    if (!chosen)
        return false;
    // A game list written over the team file would lose the season.
    if (IsSameFile(*chosen, state.file.FilePath)) {
        prompter.message(QStringLiteral("%1 is the team file itself; choose another name for the game list.")
                                 .arg(*chosen),
                         QStringLiteral("Export Game List"),
                         PromptButtons::Ok,
                         PromptIcon::Exclamation);
        return false;
    }
    std::optional<QString> failure;
    {
        BusyPointer busy;
        failure = SaveGameListCsv(*chosen, state.season);
    }
    if (failure) {
        prompter.message(QStringLiteral("The game list could not be written to %1.\n\n%2").arg(*chosen, *failure),
                         QStringLiteral("Export Game List"),
                         PromptButtons::Ok,
                         PromptIcon::Critical);
        return false;
    }
    return true;
}
