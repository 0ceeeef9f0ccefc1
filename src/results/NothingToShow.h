#pragma once

#include <QString>

// Why a command has nothing to show: the text and the title of the message box the screen
// shows, the text the report command ends with.
struct NothingToShow
{
    QString message;
    QString title;
};
