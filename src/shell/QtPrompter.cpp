#include "shell/QtPrompter.h"

#include "shell/ChromeStyle.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
// Every button with its access key: the toolkit's own captions give Yes and No theirs but not
// Cancel, OK or Retry.
const struct
{
    QMessageBox::StandardButton button;
    const char *caption;
} ButtonCaptions[] = {
        {QMessageBox::Ok, "&OK"},
        {QMessageBox::Cancel, "&Cancel"},
        {QMessageBox::Yes, "&Yes"},
        {QMessageBox::No, "&No"},
        {QMessageBox::Retry, "&Retry"},
};
} // namespace

void PrepareMessageBox(
        QMessageBox &box, const QString &text, const QString &title, PromptButtons buttons, PromptIcon icon)
{
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case PromptIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case PromptIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case PromptIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case PromptIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case PromptButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    for (const auto &c : ButtonCaptions)
        if (QAbstractButton *b = box.button(c.button))
            b->setText(QString::fromLatin1(c.caption));

    QWidget *owner = box.parentWidget();
    if (!owner)
        return;
    // A dialog is a window of its own and takes no font and no style from its owner.
    box.setFont(owner->font());
    UseChromeStyle(&box, owner->style());
    // The box lets its text run as wide as a fixed number of pixels before it wraps it: grown
    // as its font is, the text keeps its lines on a large screen.
    const auto *chrome = qobject_cast<const ChromeStyle *>(owner->style());
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (chrome && grid) {
        const QScreen *screen = owner->screen();
        const int half = screen ? screen->availableGeometry().width() / 2 : 500;
        const int width = std::min(half, int(500 * chrome->layoutScale()));
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(),
                      0,
                      1,
                      grid->columnCount());
    }
}

int QtPrompter::message(const QString &text, const QString &title, PromptButtons buttons, PromptIcon icon)
{
    QMessageBox box(m_owner);
    PrepareMessageBox(box, text, title, buttons, icon);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return AnswerOk;
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Retry:
        return AnswerRetry;
    default:
        return buttons == PromptButtons::Ok ? AnswerOk : AnswerCancel;
    }
}

namespace {
std::optional<QString> RunDialog(QWidget *owner, const FileDialogRequest &request, bool save)
{
    // A dialog object rather than the static helpers: those ignore the default suffix.
    QFileDialog dialog(owner, request.title, request.directory);
    if (owner)
        dialog.setFont(owner->font());
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (!request.initialName.isEmpty() && !request.initialName.contains(u'*'))
        dialog.selectFile(request.initialName);
    if (owner)
        UseChromeStyle(&dialog, owner->style());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtPrompter::saveFileName(const FileDialogRequest &request)
{
    return RunDialog(m_owner, request, true);
}

std::optional<QString> QtPrompter::openFileName(const FileDialogRequest &request)
{
    return RunDialog(m_owner, request, false);
}
