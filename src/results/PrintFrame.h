#pragma once

#include "draw/PrinterPage.h"
#include "draw/Prompter.h"

#include <functional>
#include <QString>

// The title line that names the program on every printout.
inline const QString ProgramTitleLine = QStringLiteral("Scorewell Team Results");

// The reminder before every printout: 1 to go on, 0 to stop.
int ConfirmPrinterReady(Prompter &prompter);

// Three empty lines, the title line (with `titleSuffix` after it) and the file line, each after
// `margin` spaces.
void PrintHeaderBlock(PrinterPage &page, int margin, const QString &fileTitle, const QString &titleSuffix = QString());

// New page, then end of document. False when the device failed.
bool EndPrintout(PrinterPage &page);

struct PrintServices
{
    Prompter &prompter;
    PrinterPageFactory &factory;
    std::function<void(bool)> setBusy;
};

// A whole printout from its Print button: the readiness question, the hourglass, the page,
// the body (which prints its header, its lines and ends with EndPrintout), and a message when
// the job failed or went to a file. False when cancelled or failed.
bool RunPrintout(PrintServices &services, const QString &printoutName, const std::function<bool(PrinterPage &)> &body);
