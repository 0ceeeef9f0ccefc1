#pragma once

#include "draw/Paper.h"

#include <optional>
#include <variant>
#include <QString>
#include <QStringList>

// The printouts the report command offers.
// The printouts the report command offers, and the game list export (CSV, text only).
enum class ReportPrintout { Summary, Games, Opponent, Plot, Csv };

// The command line of the report command, read.
struct ReportOptions
{
    bool help = false;
    ReportPrintout printout = ReportPrintout::Summary;
    // The argument of the printout's option: the opponent's name, the plot number.
    QString argument;
    QString file;
    // Empty for the printout's text on standard output.
    QString pdfPath;
    // The paper of --paper; without it, the locale's.
    std::optional<Paper> paper;
};

// A command line that cannot be run, and why.
struct ReportUsage
{
    QString problem;
};

// Options start with "--" until a "--" of its own, after which every argument is a file name.
std::variant<ReportOptions, ReportUsage> ParseReportArguments(const QStringList &arguments);

// The application a run needs: text outputs print through the recording page, which needs no
// platform and no fonts; an output that draws needs a GUI application.
enum class ReportApplication { Core, Gui };
ReportApplication ApplicationFor(const ReportOptions &options);
