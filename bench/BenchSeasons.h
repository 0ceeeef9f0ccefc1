#pragma once

#include "season/Season.h"

// A 200-game season with every game played unless `played` says fewer; ties tracked or not.
Season FullSeason(int played = 200, int trackTies = 0);
