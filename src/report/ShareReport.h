#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The usage lines of the shared outputs, in the form of the usage's later lines.
extern const char *const ShareUsage;

// Whether the command line asks for a shared output: --json, --html, --png or --svg.
bool IsShareReport(const QStringList &arguments);
// Whether it asks for one drawn with fonts (the page's plots, a picture), which needs a
// QGuiApplication; --json needs QtCore only.
bool ShareReportNeedsGui(const QStringList &arguments);

// The command for a shared output; the same exit statuses as the printouts.
int RunShareReport(const QStringList &arguments, QTextStream &out, QTextStream &err);
