#pragma once

#include "ProgramState.h"
#include "ScreenHost.h"

#include <QObject>

// The game editor (screen code 5): twelve rows a page, field entry, row operations, game list printout.
class EditorScreen : public QObject
{
    Q_OBJECT
public:
    EditorScreen(ProgramState &state, ScreenHost &host);

    // Entering the editor; the caller has the window painted.
    void Enter();
    void paint(Canvas &canvas);
    // A mouse button pressed on the canvas while the editor is up, in canvas units.
    void mousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    // Stores the current box before the program may end (the window's close request).
    void commitForClose();

private:
    ProgramState &m_state;
    ScreenHost &m_host;
};
