#pragma once

#include <QPixmap>

// The toolbar's eight pictures and the about box's picture, drawn in code so they scale with the
// screen and need no image files at run time.
namespace ToolIcons {

constexpr int Count = 8;

// Picture of tool button `index` (0 New, 1 Open, 2 Save, 3 Edit, 4 Plots, 5 Summary,
// 6 Opponents, 7 Help), `size` logical pixels square, drawn for the device pixel ratio `dpr`.
QPixmap ToolPicture(int index, int size, qreal dpr);

// The program's own emblem: a score sheet with a rising season line.
QPixmap Emblem(int size, qreal dpr);

// The pictures of the message boxes, drawn at any size (the toolkit's own exist only small):
// a question mark in a blue circle, an exclamation mark in a yellow triangle, a cross in a
// red circle.
enum class PromptPicture { Question, Exclamation, Critical };
QPixmap Prompt(PromptPicture picture, int size, qreal dpr);

} // namespace ToolIcons
