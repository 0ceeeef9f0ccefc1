#pragma once

#include "season/Season.h"

#include <QByteArray>

// A 200-game season with every game played unless `played` says fewer; ties tracked or not.
Season FullSeason(int played = 200, int trackTies = 0);

// The worst season a team file may hold: 200 played games, every date, opponent and note at
// the longest the reader takes, in wide letters, and 200 different opponents.
Season LongestTextsSeason();

// Season `index` of a team's history: a full season, ties tracked in every other one, played in
// year 1980 + index.
Season HistorySeason(int index);

// A schedule of `rows` games as a league site writes it (CSV: date, opponent, location, score,
// notes; every third note quoted with a comma).
QByteArray ScheduleRows(int rows);
