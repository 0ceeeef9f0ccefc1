#pragma once

#include "draw/Prompter.h"

class QWidget;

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
    int runDialog(QDialog &dialog) override;

private:
    QWidget *m_owner;
};
