#include "Toolbar.h"

ToolbarPanel::ToolbarPanel(QWidget *parent, std::function<void(int)> onTool)
    : QWidget(parent)
    , m_onTool(std::move(onTool))
{
    setObjectName(QStringLiteral("Toolbar"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);
    setFixedHeight(panelHeight());
}

void ToolbarPanel::hideTip()
{}

void ToolbarPanel::stopTimer()
{}

void ToolbarPanel::ClearToolTip()
{}

int ToolbarPanel::panelHeight() const
{
    return 615 * logicalDpiY() / 1440;
}
