#pragma once

#include "ProgramState.h"
#include "ScreenHost.h"

#include <QObject>

// The opponent choice (screen code 8) and opponent results (screen code 9).
class OpponentScreen : public QObject
{
    Q_OBJECT
public:
    OpponentScreen(ProgramState &state, ScreenHost &host);

    // StartOpponentChoice: builds the opponent list, or refuses when there is none.
    void Start();
    void paintChoice(Canvas &canvas);
    void paintResults(Canvas &canvas);

private:
    ProgramState &m_state;
    ScreenHost &m_host;
};
