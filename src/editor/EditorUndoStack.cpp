#include "editor/EditorUndoStack.h"

#include <utility>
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

    void append(const SeasonChange &later) { JoinChanges(m_change, later); }
    void prepend(SeasonChange earlier)
    {
        JoinChanges(earlier, m_change);
        m_change = std::move(earlier);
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
    if (OnlyPadsOpponents(change)) {
        // Passing an opponent pads its name: no step of its own, which would undo nothing to
        // be seen, and no lost redo. It goes with the step before it, or while there is none
        // with the next one, so that the season still goes back exactly.
        if (m_stack.index() > 0)
            stepAt(m_stack.index() - 1)->append(change);
        else if (m_pending.rows.empty())
            m_pending = change;
        else
            JoinChanges(m_pending, change);
        return;
    }
    SeasonChange whole = change;
    if (!m_pending.rows.empty()) {
        whole = std::exchange(m_pending, {});
        JoinChanges(whole, change);
    }
    m_stack.push(new Step(m_show, std::move(whole), before, after, joinable ? m_run : -1));
    if (!joinable)
        endJoining();
}

void EditorUndoStack::endJoining()
{
    ++m_run;
}

void EditorUndoStack::clear()
{
    m_pending = {};
    m_stack.clear();
    endJoining();
}

EditorUndoStack::Step *EditorUndoStack::stepAt(int index)
{
    // Every command on the stack is a Step of this class's own making.
    return const_cast<Step *>(static_cast<const Step *>(m_stack.command(index)));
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
    // Padding made after undoing everything lies below the step redone.
    if (!m_pending.rows.empty())
        stepAt(m_stack.index())->prepend(std::exchange(m_pending, {}));
    m_stack.redo();
    return true;
}
