#include "report/ReportOptions.h"

namespace {

struct PrintoutOption
{
    const char *option;
    bool takesArgument;
    ReportPrintout printout;
};

const PrintoutOption PrintoutOptions[] = {
        {"--summary", false, ReportPrintout::Summary},
        {"--games", false, ReportPrintout::Games},
        {"--opponent", true, ReportPrintout::Opponent},
        {"--plot", true, ReportPrintout::Plot},
        {"--csv", false, ReportPrintout::Csv},
};

} // namespace

std::variant<ReportOptions, ReportUsage> ParseReportArguments(const QStringList &arguments)
{
    ReportOptions options;
    bool printoutChosen = false;
    bool optionsEnded = false;
    auto usage = [](const QString &problem) { return ReportUsage {problem}; };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (!optionsEnded) {
            if (a == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
                options.help = true;
                return options;
            }
            if (a == QLatin1String("--pdf")) {
                if (++i >= arguments.size() || arguments[i].isEmpty())
                    return usage(QStringLiteral("--pdf needs a file name"));
                options.pdfPath = arguments[i];
                continue;
            }
            if (a == QLatin1String("--paper")) {
                if (++i >= arguments.size())
                    return usage(QStringLiteral("--paper needs a4 or letter"));
                options.paper = PaperNamed(arguments[i]);
                if (!options.paper)
                    return usage(QStringLiteral("--paper takes a4 or letter, not \"%1\"").arg(arguments[i]));
                continue;
            }
            const PrintoutOption *found = nullptr;
            for (const PrintoutOption &p : PrintoutOptions)
                if (a == QLatin1String(p.option))
                    found = &p;
            if (found) {
                if (printoutChosen)
                    return usage(QStringLiteral("choose one printout"));
                printoutChosen = true;
                options.printout = found->printout;
                if (found->takesArgument) {
                    if (++i >= arguments.size())
                        return usage(QStringLiteral("%1 needs a value").arg(a));
                    options.argument = arguments[i];
                }
                continue;
            }
            if (a.startsWith(QLatin1String("--")))
                return usage(QStringLiteral("unknown option %1").arg(a));
        }
        if (!options.file.isEmpty())
            return usage(QStringLiteral("one team file only"));
        if (a.isEmpty())
            return usage(QStringLiteral("name a team file"));
        options.file = a;
    }
    if (!printoutChosen)
        return usage(QStringLiteral("choose a printout"));
    if (options.file.isEmpty())
        return usage(QStringLiteral("name a team file"));
    if (options.printout == ReportPrintout::Csv && !options.pdfPath.isEmpty())
        return usage(QStringLiteral("--csv writes to standard output, not --pdf"));
    if (options.paper && options.pdfPath.isEmpty())
        return usage(QStringLiteral("--paper is the paper of --pdf"));
    return options;
}

ReportApplication ApplicationFor(const ReportOptions &options)
{
    const bool draws = !options.help && !options.pdfPath.isEmpty();
    return draws ? ReportApplication::Gui : ReportApplication::Core;
}
