#include "shell/CommandTable.h"

namespace {
QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
} // namespace

QString MenuText(const CommandRow &row)
{
    QString text = FromView(row.caption);
    const qsizetype at = text.indexOf(QLatin1Char(row.accessKey));
    if (at >= 0)
        text.insert(at, u'&');
    return text;
}

const CommandRow *ToolRow(int tool)
{
    if (tool == NoTool)
        return nullptr;
    for (const CommandRow &row : CommandTable)
        if (row.tool == tool)
            return &row;
    return nullptr;
}

QString ToolTipText(int tool)
{
    const CommandRow *row = ToolRow(tool);
    if (!row)
        return {};
    return FromView(row->tip.empty() ? row->caption : row->tip);
}
