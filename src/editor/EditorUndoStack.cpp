#include "editor/EditorUndoStack.h"

#include <QUndoCommand>

namespace {
constexpr int JoinableStepId = 1;
}

class EditorUndoStack::Step : public QUndoCommand
{
public:
    Step(const ShowStep &show, SeasonChange change, const EditCursor &before, const EditCursor &after, int run)
        : m_show(show)
        , m_change(std::move(change))
        , m_before(before)
        , m_after(after)
        , m_run(run)
    { }

    void undo() override { m_show(m_change, ChangeSide::Before, m_before); }
    void redo() override
    {
        // The push runs redo at once, but the editor has made the change already.
        if (m_done)
            m_show(m_change, ChangeSide::After, m_after);
        m_done = true;
    }

    int id() const override { return m_run >= 0 ? JoinableStepId : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *o = static_cast<const Step *>(other);
        if (o->m_run != m_run || o->m_after.EditGame != m_after.EditGame || o->m_after.EditField != m_after.EditField)
            return false;
        JoinChanges(m_change, o->m_change);
        m_after = o->m_after;
        // Toggled back to where it began: no step at all.
        setObsolete(m_change.isEmpty());
        return true;
    }

private:
    const ShowStep &m_show;
    SeasonChange m_change;
    EditCursor m_before;
    EditCursor m_after;
    int m_run; // -1: never joins
    bool m_done = false;
};

EditorUndoStack::EditorUndoStack(ShowStep show)
    : m_show(std::move(show))
{
    m_stack.setObjectName(QStringLiteral("edit_undo"));
}

EditorUndoStack::~EditorUndoStack() = default;

void EditorUndoStack::record(const SeasonChange &change,
                             const EditCursor &before,
                             const EditCursor &after,
                             bool joinable)
{
    if (change.isEmpty())
        return;
    m_stack.push(new Step(m_show, change, before, after, joinable ? m_run : -1));
    if (!joinable)
        endJoining();
}

void EditorUndoStack::endJoining()
{
    ++m_run;
}

void EditorUndoStack::clear()
{
    m_stack.clear();
    endJoining();
}

bool EditorUndoStack::undo()
{
    endJoining();
    if (!m_stack.canUndo())
        return false;
    m_stack.undo();
    return true;
}

bool EditorUndoStack::redo()
{
    endJoining();
    if (!m_stack.canRedo())
        return false;
    m_stack.redo();
    return true;
}
