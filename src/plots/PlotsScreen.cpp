#include "PlotsScreen.h"

PlotsScreen::PlotsScreen(ProgramState &state, ScreenHost &host)
    : m_state(state)
    , m_host(host)
{}

void PlotsScreen::Enter()
{
    // Not built yet: straight back to the idle state.
    m_host.ReturnToIdle();
}

void PlotsScreen::paintMenu(Canvas &)
{}

void PlotsScreen::paintPlot(Canvas &)
{}
