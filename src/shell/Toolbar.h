#pragma once

#include <QWidget>
#include <functional>

// The toolbar across the top of the window in the idle state, with its tool tips.
class ToolbarPanel : public QWidget
{
    Q_OBJECT
public:
    // `onTool` runs the action of tool button i (0..7).
    ToolbarPanel(QWidget *parent, std::function<void(int)> onTool);

    // Hides the tip label (every command does this first).
    void hideTip();
    void stopTimer();
    // The mouse left the buttons for the panel or the client area.
    void ClearToolTip();
    // Height in device pixels: 615 twips.
    int panelHeight() const;

private:
    std::function<void(int)> m_onTool;
};
