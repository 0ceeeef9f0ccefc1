#pragma once

#include <QString>
#include <QStringList>

class AboutBox;
class HelpWindow;
class QWidget;

// Help contents and the about box.
class HelpAbout
{
public:
    // `layoutScale` sizes the about box (LayoutScale of BaseFontSize).
    HelpAbout(QWidget *owner, QString startFolder, double layoutScale);
    ~HelpAbout();

    void ShowHelpContents();
    void ShowAbout();

    // The folders searched for the help document, in order: the start-up folder first.
    QStringList helpSearchFolders() const { return m_searchFolders; }
    void setHelpSearchFolders(QStringList folders) { m_searchFolders = std::move(folders); }
    // The help document's path, or empty when it is in none of the folders.
    QString findHelpDocument() const;

    // Null until help is first shown.
    HelpWindow *helpWindow() const { return m_helpWindow; }
    // Hidden, centred on the screen; made on first use.
    AboutBox *aboutBox();

private:
    QWidget *m_owner;
    QString m_startFolder;
    QStringList m_searchFolders;
    double m_layoutScale;
    // Both are children of the owner, which destroys them.
    HelpWindow *m_helpWindow = nullptr;
    AboutBox *m_aboutBox = nullptr;
};
