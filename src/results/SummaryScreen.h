#pragma once

#include "ProgramState.h"
#include "ScreenHost.h"

#include <QObject>

// The team results summary (screen code 7) and its printout.
class SummaryScreen : public QObject
{
    Q_OBJECT
public:
    SummaryScreen(ProgramState &state, ScreenHost &host);

    // EnterTeamSummary: refusals, layout and buttons; the caller has the window painted.
    void Enter();
    void paint(Canvas &canvas);

private:
    ProgramState &m_state;
    ScreenHost &m_host;
};
