#include "EditorScreen.h"

EditorScreen::EditorScreen(ProgramState &state, ScreenHost &host)
    : m_state(state)
    , m_host(host)
{}

void EditorScreen::Enter()
{
    // Not built yet: straight back to the idle state.
    m_host.ReturnToIdle();
}

void EditorScreen::paint(Canvas &)
{}

void EditorScreen::mousePress(Qt::MouseButton, Qt::KeyboardModifiers, double, double)
{}

void EditorScreen::commitForClose()
{}
