#pragma once

#include "draw/Canvas.h"

// What the main window asks of every screen.
class Screen
{
public:
    virtual ~Screen() = default;

    // The command that shows the screen, after the dispatcher has hidden the menus: its
    // refusals, what it shows, its controls. The caller has the window painted.
    virtual void enter() = 0;
    // Draws the whole of the screen that CurrentScreen names (a screen object may own two)
    // from what the screen shows, which it only reads: what a screen shows is worked out when
    // it is entered or changed, never by painting.
    virtual void paint(Canvas &canvas) const = 0;
    // Hides every control of the screen.
    virtual void hideControls() = 0;
};
