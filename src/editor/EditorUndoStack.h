#pragma once

#include "editor/EditorUndo.h"

#include <functional>
#include <QUndoStack>

// The editor's undo history: one step per change that altered the season, each with the rows
// it changed and where the cursor stood before and after it. The change is made by the editor
// itself; a step only puts one of its sides back and has the editor show it.
class EditorUndoStack
{
public:
    // Puts `cursor` in place and draws what the side of the change put back.
    using ShowStep = std::function<void(const SeasonChange &change, ChangeSide side, const EditCursor &cursor)>;

    explicit EditorUndoStack(ShowStep show);
    ~EditorUndoStack();

    // A change already made. One that changed nothing is not kept. A joinable change of the
    // same game as the step on top joins it while the cursor has not left the cell (the
    // Space presses on one H/A cell are one step).
    void record(const SeasonChange &change, const EditCursor &before, const EditCursor &after, bool joinable = false);
    // The cursor leaves its cell (every commit): the next change starts a step of its own.
    void endJoining();
    void clear();

    // False when there is nothing to undo or redo.
    bool undo();
    bool redo();

    const QUndoStack &stack() const { return m_stack; }

private:
    class Step;
    Step *stepAt(int index);

    ShowStep m_show; // before the stack: its steps refer to it
    QUndoStack m_stack;
    int m_run = 0;
    SeasonChange m_pending; // padding made while no step was done, for the next step
};
