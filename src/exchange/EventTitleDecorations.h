#pragma once

#include <cstdint>
#include <QChar>
#include <QString>
#include <QStringList>

// What an event's title wears around the game it names: emoji and bullets, and brackets that
// hold a result, our home/away, a league position, a sport or a tag for the note.

// A title's decorations, taken off as the title is read.
struct TitleDecorations
{
    std::int16_t ourHomeAway = -1;
    QStringList tags;
    QString extra;
    QChar letter;
    int first = -1;
    int second = -1;
};

// Emoji, pictographs and the marks that join them; bullets and arrows at either end.
QString TitleWithoutSymbols(const QString &t);

// Brackets at the start of a text ("[Opening] ...", "(Men's Basketball) ..."): taken off.
QString TakeLeadingBrackets(QString t, TitleDecorations &d);

// Brackets at the end of a name or title: a result ("(132–69)", "[W 4-0]"), "(Home)", a
// position, a sport, a tag. Those that are part of the name stay.
QString TakeTrailingBrackets(QString t, TitleDecorations &d, bool results);

// A side's name without the decorations after it, and what they say.
QString CleanSide(const QString &side, TitleDecorations &d);
