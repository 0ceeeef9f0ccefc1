#pragma once

#include "season/Season.h"

#include <initializer_list>
#include <QString>

// One game row as tests write it: -1 for a score not entered.
struct GameRow
{
    int us = -1;
    int them = -1;
    int homeAway = 0;
    QString opponent;
    QString date;
    QString note;
};

// A season of `numGames` games (at least the rows given), rows from game 1 on, and
// LastResultGame found as the editor's OK would.
Season MakeSeason(std::initializer_list<GameRow> rows, int trackTies = 0, int numGames = 0);
// Writes the season as a team file; returns its path.
QString WriteSeasonFile(const QString &path, const Season &season);
