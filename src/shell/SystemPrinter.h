#pragma once

#include "PrinterPage.h"

#include <QString>
#include <functional>
#include <memory>

// The printer of the app: the system's default printer, or with none a PDF file. `pdfBase`
// gives the folder and file title a PDF printout is named after ("/teams/LIONS").
std::unique_ptr<PrinterPageFactory> CreateSystemPrinterFactory(std::function<QString()> pdfBase);
