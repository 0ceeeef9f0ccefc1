#include "SystemPrinter.h"

namespace {
class NoPrinterFactory : public PrinterPageFactory
{
public:
    std::unique_ptr<PrinterPage> createPage(const QString &) override { return nullptr; }
};
} // namespace

std::unique_ptr<PrinterPageFactory> CreateSystemPrinterFactory(std::function<QString()>)
{
    return std::make_unique<NoPrinterFactory>();
}
