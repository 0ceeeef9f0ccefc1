#include "SummaryScreen.h"

SummaryScreen::SummaryScreen(ProgramState &state, ScreenHost &host)
    : m_state(state)
    , m_host(host)
{}

void SummaryScreen::Enter()
{
    // Not built yet: straight back to the idle state.
    m_host.ReturnToIdle();
}

void SummaryScreen::paint(Canvas &)
{}
