#pragma once

#include <QString>

// The main window's caption: "Scorewell, Current File: " and the file title in capitals.
QString WindowTitleFor(const QString &fileTitle);
