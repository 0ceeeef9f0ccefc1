#include "report/ShareReport.h"

#include "exchange/AtomicFile.h"
#include "exchange/SeasonJson.h"
#include "exchange/SharePictures.h"
#include "report/Report.h"
#include "season/TeamFile.h"

#include <optional>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

const char *const ShareUsage
        = "       scorewell-report --json FILE.fyt\n"
          "       scorewell-report --html OUT.html FILE.fyt\n"
          "       scorewell-report --png OUT.png [--size WxH] (--summary | --opponent NAME | --plot N) FILE.fyt\n"
          "       scorewell-report --svg OUT.svg [--size WxH] (--plot N | --summary | --opponent NAME) FILE.fyt\n"
          "Shares a team file: the season as JSON on standard output, the season as one web page\n"
          "in OUT.html, or a screen's picture as the program draws it, 1920 x 1080 unless --size\n"
          "says otherwise.\n";

namespace {

enum class Output { None, Json, Html, Png, Svg };

struct ShareArguments
{
    Output output = Output::None;
    QString outPath;
    std::optional<QSize> size;
    std::optional<PictureRequest> request;
    QString file;
};

bool IsOutputOption(const QString &a)
{
    return a == QLatin1String("--json") || a == QLatin1String("--html") || a == QLatin1String("--png")
            || a == QLatin1String("--svg");
}

// Options before "--", where file names begin.
QStringList Options(const QStringList &arguments)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    return end < 0 ? arguments : arguments.first(end);
}

int UsageError(QTextStream &err, const QString &problem)
{
    if (!problem.isEmpty())
        err << "scorewell-report: " << problem << "\n";
    // The lines are indented to follow the printouts' usage; on their own the first one takes
    // the "usage: " in place of its seven spaces.
    err << "usage: " << (ShareUsage + 7);
    err.flush();
    return ReportExit::Usage;
}

int Failure(QTextStream &err, int status, const QString &message)
{
    err << message << "\n";
    err.flush();
    return status;
}

std::optional<QSize> ParseSize(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    // Big enough to read, small enough to make in memory.
    if (size.width() < 64 || size.height() < 35 || size.width() > 8192 || size.height() > 8192)
        return std::nullopt;
    return size;
}

// Parses the whole command line; an error message for a usage error.
std::variant<ShareArguments, QString> Parse(const QStringList &arguments)
{
    ShareArguments a;
    bool optionsEnded = false;
    auto value = [&](qsizetype &i, const QString &option) -> std::optional<QString> {
        if (++i >= arguments.size())
            return std::nullopt;
        Q_UNUSED(option);
        return arguments[i];
    };
    auto setScreen = [&](const PictureRequest &r) -> bool {
        if (a.request)
            return false;
        a.request = r;
        return true;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !arg.startsWith(QLatin1String("--"))) {
            if (!a.file.isEmpty())
                return QStringLiteral("one team file only");
            a.file = arg;
            continue;
        }
        if (IsOutputOption(arg)) {
            if (a.output != Output::None)
                return QStringLiteral("choose one output");
            if (arg == QLatin1String("--json")) {
                a.output = Output::Json;
                continue;
            }
            a.output = arg == QLatin1String("--html") ? Output::Html
                    : arg == QLatin1String("--png")   ? Output::Png
                                                      : Output::Svg;
            const auto path = value(i, arg);
            if (!path || path->isEmpty())
                return QStringLiteral("%1 needs a file name").arg(arg);
            a.outPath = *path;
            continue;
        }
        if (arg == QLatin1String("--size")) {
            const auto text = value(i, arg);
            if (!text)
                return QStringLiteral("--size needs a width and a height, as 1920x1080");
            a.size = ParseSize(*text);
            if (!a.size)
                return QStringLiteral("--size needs a width and a height from 64x35 to 8192x8192, not \"%1\"")
                        .arg(*text);
            continue;
        }
        if (arg == QLatin1String("--summary")) {
            if (!setScreen({PictureScreen::Summary, {}, 1}))
                return QStringLiteral("choose one screen");
            continue;
        }
        if (arg == QLatin1String("--opponent")) {
            const auto name = value(i, arg);
            if (!name)
                return QStringLiteral("--opponent needs a value");
            if (!setScreen({PictureScreen::Opponent, *name, 1}))
                return QStringLiteral("choose one screen");
            continue;
        }
        if (arg == QLatin1String("--plot")) {
            const auto text = value(i, arg);
            if (!text)
                return QStringLiteral("--plot needs a value");
            bool ok = false;
            const int n = text->trimmed().toInt(&ok);
            if (!ok || n < 1 || n > PlotCount)
                return QStringLiteral("--plot needs a plot number from 1 to 8, not \"%1\"").arg(*text);
            if (!setScreen({PictureScreen::Plot, {}, n}))
                return QStringLiteral("choose one screen");
            continue;
        }
        if (arg == QLatin1String("--pdf") || arg == QLatin1String("--games"))
            return QStringLiteral("%1 is a printout; choose a printout or a shared output").arg(arg);
        return QStringLiteral("unknown option %1").arg(arg);
    }

    const bool picture = a.output == Output::Png || a.output == Output::Svg;
    if (!picture && a.request)
        return QStringLiteral("--summary, --opponent and --plot choose the screen of --png or --svg");
    if (!picture && a.size)
        return QStringLiteral("--size is the size of a --png or --svg picture");
    if (picture && !a.request)
        return QStringLiteral("choose the screen to draw: --summary, --opponent NAME or --plot N");
    if (a.file.isEmpty())
        return QStringLiteral("name a team file");
    return a;
}

QString NativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

int WriteOutput(QTextStream &err, const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return Failure(err,
                       ReportExit::FileError,
                       QStringLiteral("scorewell-report: nothing was made for %1").arg(path));
    if (const auto failure = WriteFileAtomic(path, bytes))
        return Failure(err,
                       ReportExit::FileError,
                       QStringLiteral("scorewell-report: cannot write %1: %2").arg(NativePath(path), *failure));
    return ReportExit::Ok;
}

} // namespace

bool IsShareReport(const QStringList &arguments)
{
    const QStringList options = Options(arguments);
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h")))
        return false;
    return std::any_of(options.begin(), options.end(), IsOutputOption);
}

bool ShareReportNeedsGui(const QStringList &arguments)
{
    const QStringList options = Options(arguments);
    return IsShareReport(arguments) && !options.contains(QStringLiteral("--json"));
}

int RunShareReport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    auto parsed = Parse(arguments);
    if (const QString *problem = std::get_if<QString>(&parsed))
        return UsageError(err, *problem);
    const ShareArguments &a = std::get<ShareArguments>(parsed);

    if (a.output != Output::Json && !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Failure(err,
                       ReportExit::FileError,
                       QStringLiteral("scorewell-report: pictures and pages need the program's graphics, "
                                      "which did not start"));

    const OpenTarget target = OpenTargetFor(a.file);
    auto read = ReadTeamFileFrom(target.filePath);
    if (auto *e = std::get_if<TeamFileError>(&read))
        return Failure(err, ReportExit::FileError, QStringLiteral("File Open Error: ") + e->description);
    const Season season = std::move(std::get<Season>(read));
    Statistics stats;
    // An output over the team file would lose the season.
    if (!a.outPath.isEmpty() && IsSameFile(a.outPath, target.filePath))
        return UsageError(err, QStringLiteral("%1 is the team file itself").arg(a.outPath));

    switch (a.output) {
    case Output::Json: {
        out << QString::fromUtf8(SeasonJson(ShareSeason(season, target.fileTitle, stats)));
        out.flush();
        if (out.status() != QTextStream::Ok)
            return Failure(err,
                           ReportExit::FileError,
                           QStringLiteral("scorewell-report: cannot write standard output"));
        return ReportExit::Ok;
    }
    case Output::Html:
        return WriteOutput(err, a.outPath, SeasonWebPageWithPlots(season, target.fileTitle, stats));
    case Output::Png:
    case Output::Svg: {
        const auto picture = ScreenPictureFor(season, stats, *a.request);
        if (const auto *problem = std::get_if<PictureProblem>(&picture)) {
            if (problem->kind == PictureProblem::BadRequest)
                return UsageError(err, problem->message);
            return Failure(err, ReportExit::NothingToPrint, problem->message);
        }
        const ScreenPicture &p = std::get<ScreenPicture>(picture);
        const QSize size = a.size.value_or(DefaultPictureSize);
        const QByteArray bytes = a.output == Output::Png ? PngBytes(ScreenImage(p, season, stats, size))
                                                         : ScreenSvg(p, season, stats, size);
        return WriteOutput(err, a.outPath, bytes);
    }
    case Output::None:
        break;
    }
    return UsageError(err, QStringLiteral("choose an output"));
}
