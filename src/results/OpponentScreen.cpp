#include "OpponentScreen.h"

OpponentScreen::OpponentScreen(ProgramState &state, ScreenHost &host)
    : m_state(state)
    , m_host(host)
{}

void OpponentScreen::Start()
{
    // Not built yet: straight back to the idle state.
    m_host.ReturnToIdle();
}

void OpponentScreen::paintChoice(Canvas &)
{}

void OpponentScreen::paintResults(Canvas &)
{}
