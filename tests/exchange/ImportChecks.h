#pragma once

#include "exchange/ScheduleImport.h"

#include <QStringList>
#include <QTest>

// A game as the tables write it: date|opponent without its padding|home/away|us|them|note.
inline QString GameText(const Season &s, int g)
{
    QString opponent = s.Opponent[g];
    while (opponent.endsWith(u' '))
        opponent.chop(1);
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(s.GameDate[g], opponent)
            .arg(s.HomeAway[g])
            .arg(s.TeamScore[g])
            .arg(s.OppScore[g])
            .arg(s.GameNote[g]);
}

inline QStringList GameTexts(const Season &s)
{
    QStringList games;
    for (int g = 1; g <= s.NumGames; ++g)
        games += GameText(s, g);
    return games;
}

// A note as the tables write it: "line:kind:words the reason holds", kind skipped, changed or
// remark. Every note must be listed, in order.
inline bool NotesMatch(const QList<ImportNote> &notes, const QStringList &expected, QString &why)
{
    auto shown = [&] {
        QStringList all;
        for (const ImportNote &n : notes)
            all += QStringLiteral("%1:%2:%3")
                           .arg(n.line)
                           .arg(n.kind == ImportNote::Skipped           ? "skipped"
                                        : n.kind == ImportNote::Changed ? "changed"
                                                                        : "remark")
                           .arg(n.reason);
        return all.join(QStringLiteral("\n  "));
    };
    if (notes.size() != expected.size()) {
        why = QStringLiteral("%1 notes, %2 expected:\n  %3").arg(notes.size()).arg(expected.size()).arg(shown());
        return false;
    }
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QStringList parts = expected[i].split(u':');
        const ImportNote &n = notes[i];
        const char *kind = n.kind == ImportNote::Skipped ? "skipped"
                : n.kind == ImportNote::Changed          ? "changed"
                                                         : "remark";
        if (parts.size() < 3 || parts[0].toInt() != n.line || parts[1] != QLatin1String(kind)
            || !n.reason.contains(parts.mid(2).join(u':'))) {
            why = QStringLiteral("note %1 is not %2:\n  %3").arg(i).arg(expected[i], shown());
            return false;
        }
    }
    return true;
}

#define CHECK_NOTES(notes, expected)                                                                                   \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(NotesMatch(notes, expected, why_), qPrintable(why_));                                                 \
    } while (false)
