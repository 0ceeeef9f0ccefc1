#include "exchange/ScheduleImport.h"

QString NoteText(const ImportNote &note)
{
    return note.line > 0 ? QStringLiteral("line %1: %2").arg(note.line).arg(note.reason) : note.reason;
}

int ScheduleImport::skippedCount() const
{
    int n = 0;
    for (const ImportNote &note : notes)
        if (note.kind == ImportNote::Skipped)
            n += note.count;
    return n;
}

int ScheduleImport::changedCount() const
{
    int n = 0;
    for (const ImportNote &note : notes)
        if (note.kind == ImportNote::Changed)
            n += note.count;
    return n;
}
