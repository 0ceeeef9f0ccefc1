#pragma once

#include <QDialog>

// The about box: created once, hidden, shown modally by Help > About. Its twips and points
// grow by `layoutScale` (LayoutScale of BaseFontSize), as the rest of the window does.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    AboutBox(QWidget *owner, double layoutScale);
};
