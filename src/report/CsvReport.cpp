#include "report/CsvReport.h"

#include "exchange/CsvWriter.h"
#include "report/Report.h"
#include "season/TeamFile.h"

std::optional<int> RunCsvReport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (!arguments.contains(QLatin1String("--csv")))
        return std::nullopt;
    QString file;
    for (const QString &a : arguments) {
        if (a == QLatin1String("--csv"))
            continue;
        if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            err << "scorewell-report: --csv takes one team file and no other option\n"
                   "usage: scorewell-report --csv FILE.fyt\n";
            err.flush();
            return ReportExit::Usage;
        }
        file = a;
    }
    if (file.isEmpty()) {
        err << "scorewell-report: name a team file\nusage: scorewell-report --csv FILE.fyt\n";
        err.flush();
        return ReportExit::Usage;
    }
    auto read = ReadTeamFileFrom(OpenTargetFor(file).filePath);
    if (auto *e = std::get_if<TeamFileError>(&read)) {
        err << "File Open Error: " << e->description << "\n";
        err.flush();
        return ReportExit::FileError;
    }
    // The stream writes UTF-8, so the export's bytes come out as they are; the conversion to
    // text drops the byte-order mark, which is given back as its character.
    const QByteArray csv = WriteGameListCsv(std::get<Season>(read));
    out << QChar(0xFEFF) << QString::fromUtf8(csv.sliced(3));
    out.flush();
    return ReportExit::Ok;
}
