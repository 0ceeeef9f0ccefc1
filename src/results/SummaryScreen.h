#pragma once

#include "results/ProgramState.h"
#include "draw/ScreenHost.h"
#include "results/SummaryCore.h"

#include <QObject>

class QPushButton;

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
    void done();
    void print();

    ProgramState &m_state;
    ScreenHost &m_host;
    SummaryLayout m_layout;
    QPushButton *m_print = nullptr;
    QPushButton *m_done = nullptr;
};
