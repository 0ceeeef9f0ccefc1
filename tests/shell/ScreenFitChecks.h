#pragma once

#include "support/TextBoxCanvas.h"

#include <QStringList>

class QWidget;

// What a user would call clipped or crowded on one painted screen, each problem as a line of
// text naming the text or control.
namespace ScreenFit {

// The canvas texts of one full paint: each inside the canvas, its line no taller than its
// 14-unit row, its letters inside the panel or cell it is drawn on, crossed by nothing drawn
// after it and clear of every other text, and apart from its neighbours on the row unless it
// is meant to join them.
// `pixel` is one device pixel in canvas units.
QStringList CheckTexts(const QList<TextBoxCanvas::Item> &items, QSizeF pixel);

// The visible controls on the canvas and the toolbar: every caption inside its button, every
// label's and edit box's text inside it. `canvasTexts` (canvas units) must not lie under a
// control, but for the editor's edit box, which stands over its own cell.
QStringList CheckControls(QWidget *client, QWidget *canvas, const QList<TextBoxCanvas::Item> &canvasTexts);

// The caption's box inside the control's contents, for a push, tool or option button.
QStringList CheckCaption(const QWidget *button);

} // namespace ScreenFit
