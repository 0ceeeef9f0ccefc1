#pragma once

#include "season/Season.h"

#include <cstdint>
#include <random>
#include <QString>

// Draws from one fixed sequence, so a failure names a season that can be made again.
class Dice
{
public:
    explicit Dice(std::uint32_t seed)
        : m_engine(seed)
    { }
    int between(int low, int high) { return low + int(m_engine() % std::uint32_t(high - low + 1)); }
    bool oneIn(int n) { return between(1, n) == 1; }

private:
    std::mt19937 m_engine;
};

// Every character a text may hold: printable ASCII but the quote, the tab, Windows-1252 letters
// and the characters of the five bytes that code page leaves undefined.
QString Alphabet();

// A text of up to 58 characters from `alphabet`, often empty, often with blanks at either end.
QString RandomText(Dice &dice, const QString &alphabet);

// -1 (not entered) a third of the time, 0 or 999 now and then.
std::int16_t RandomScore(Dice &dice);

// A season of `numGames` games of random rows (dates half the time MM/DD/97, else any text),
// ties tracked or not, stale rows above it, and LastResultGame found half the time and any
// game number otherwise, as a team file from elsewhere may hold.
Season RandomSeason(Dice &dice, const QString &alphabet, int numGames);

// The first difference between two seasons' headers and rows 0..201 (rows above `written`'s
// NumGames must be blank in `read`), or an empty text.
QString SeasonDifference(const Season &written, const Season &read);
