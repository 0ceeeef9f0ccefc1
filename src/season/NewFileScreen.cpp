#include "NewFileScreen.h"

NewFileScreen::NewFileScreen(Season &season, WindowState &window, ScreenHost &host)
    : m_season(season)
    , m_window(window)
    , m_host(host)
{}

void NewFileScreen::Open()
{
    // Not built yet: straight back to the idle state.
    m_host.ReturnToIdle();
}

void NewFileScreen::paint(Canvas &)
{}
