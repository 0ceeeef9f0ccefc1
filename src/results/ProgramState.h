#pragma once

#include "results/Statistics.h"
#include "season/Season.h"
#include "season/WindowState.h"

#include <QString>

// The whole state of the program: the season, its file, the window-wide state, the
// statistics and the title shared by the results screens and their printouts.
struct ProgramState
{
    Season season;
    FileState file;
    WindowState window;
    Statistics stats;
    QString ResultsTitle;
};
