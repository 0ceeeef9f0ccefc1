#pragma once

#include "ProgramState.h"
#include "ScreenHost.h"

#include <QObject>

// The plots menu (screen code -2) and the plot display (screen code 6) with its printout.
class PlotsScreen : public QObject
{
    Q_OBJECT
public:
    PlotsScreen(ProgramState &state, ScreenHost &host);

    // The Plots command after its prologue: statistics, refusal or the plots menu.
    void Enter();
    void paintMenu(Canvas &canvas);
    void paintPlot(Canvas &canvas);

private:
    ProgramState &m_state;
    ScreenHost &m_host;
};
