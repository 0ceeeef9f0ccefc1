#pragma once

#include "draw/Screen.h"
#include "draw/ScreenHost.h"
#include "results/OpponentCore.h"
#include "results/ProgramState.h"

#include <QObject>

class QListWidget;
class QPushButton;
class QScrollBar;

// The opponent choice (screen code 8) and opponent results (screen code 9).
class OpponentScreen : public QObject, public Screen
{
    Q_OBJECT
public:
    OpponentScreen(ProgramState &state, ScreenHost &host);

    // Builds the opponent list, or refuses when there is none.
    void enter() override;
    // The choice or the results, as CurrentScreen says.
    void paint(Canvas &canvas) override;
    void hideControls() override;

    const OpponentChoice &choice() const { return m_choice; }
    const OpponentResults &results() const { return m_results; }

private:
    void paintChoice(Canvas &canvas);
    void paintResults(Canvas &canvas);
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
