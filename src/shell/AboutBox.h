#pragma once

#include <QDialog>

// The about box: created once, hidden, shown modally by Help > About.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *owner);
};
