#pragma once

#include "results/OpponentCore.h"
#include "results/ProgramState.h"
#include "draw/ScreenHost.h"

#include <QObject>

class QListWidget;
class QPushButton;
class QScrollBar;

// The opponent choice (screen code 8) and opponent results (screen code 9).
class OpponentScreen : public QObject
{
    Q_OBJECT
public:
    OpponentScreen(ProgramState &state, ScreenHost &host);

    // StartOpponentChoice: builds the opponent list, or refuses when there is none. The caller
    // has the window painted.
    void Start();
    void paintChoice(Canvas &canvas);
    void paintResults(Canvas &canvas);

    const OpponentChoice &choice() const { return m_choice; }
    const OpponentResults &results() const { return m_results; }

private:
    void ShowOpponentChoice();
    void ShowOpponentResults();
    void ScrollOpponentGames(int value);
    void PrintResults();
    void closeChoice();
    void backToChoice();

    ProgramState &m_state;
    ScreenHost &m_host;
    OpponentChoice m_choice;
    OpponentResults m_results;

    QListWidget *opp_list = nullptr;
    QPushButton *opp_ok = nullptr;
    QPushButton *opp_done = nullptr;
    QPushButton *opp_print = nullptr;
    QPushButton *opp_done1 = nullptr;
    QScrollBar *opp_scroll = nullptr;
};
