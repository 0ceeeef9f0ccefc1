#pragma once

#include "draw/Prompter.h"

class QMessageBox;
class QWidget;

// Sets up a message box of the program: text, title, icon, buttons each with its access key,
// and, when it has an owner, the owner's font and style.
void PrepareMessageBox(
        QMessageBox &box, const QString &text, const QString &title, PromptButtons buttons, PromptIcon icon);

// Message boxes and file dialogs owned by the main window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *owner = nullptr)
        : m_owner(owner)
    { }
    void setOwner(QWidget *owner) { m_owner = owner; }

    int message(const QString &text, const QString &title, PromptButtons buttons, PromptIcon icon) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;

private:
    QWidget *m_owner;
};
