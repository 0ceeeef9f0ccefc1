#pragma once

#include <QString>

class QWidget;

// Help contents and the about box.
class HelpAbout
{
public:
    HelpAbout(QWidget *owner, QString startFolder);
    ~HelpAbout();

    void ShowHelpContents();
    void ShowAbout();

private:
    QWidget *m_owner;
    QString m_startFolder;
};
