#include "shell/WindowTitle.h"

QString WindowTitleFor(const QString &fileTitle)
{
    return QStringLiteral("Scorewell, Current File: ") + fileTitle.toUpper();
}
