#include "report/ReportOptions.h"
#include "support/FileBytes.h"
#include "support/ReportRun.h"
#include "support/TestSeasons.h"

#include <csignal>
#include <cstdint>
#include <functional>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = ReportRun;

Run Report(const QStringList &arguments, const RunSetting &setting = {})
{
    return RunProgram(QStringLiteral(SCOREWELL_REPORT_BIN), arguments, setting);
}

// Every game played, so that the game list runs to seven pages and its PDF to some 30 kB.
Season FullSeason()
{
    Season s;
    s.NumGames = Season::MaxGames;
    const char *names[] = {"Lions", "Tigers", "Bears", "Eagles"};
    for (int g = 1; g <= s.NumGames; ++g) {
        s.GameDate[g]
                = QStringLiteral("%1/%2/97").arg(1 + g % 12, 2, 10, QChar(u'0')).arg(1 + g % 28, 2, 10, QChar(u'0'));
        s.Opponent[g] = QString::fromLatin1(names[g % 4]).leftJustified(18);
        s.HomeAway[g] = std::int16_t(1 + g % 2);
        s.TeamScore[g] = std::int16_t(g * 37 % 45);
        s.OppScore[g] = std::int16_t(g * 53 % 41);
    }
    s.FindLastPlayedGame();
    return s;
}

// A file-size limit in the command's process only, with SIGXFSZ as a new process has it.
std::function<void()> FileSizeLimitInTheChild(rlim_t bytes)
{
    return [bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

// As root, the command runs without the rights that pass over file permissions, so that they
// bind it as they bind any user. It stays root, so it still starts from a build folder only root
// may enter (a clone in a fresh mktemp -d folder). Dropped from the bounding set as well: an
// exec as root would otherwise take them back.
std::function<void()> BoundByPermissions()
{
    return [] {
        if (::geteuid() != 0)
            return;
        const int rights[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
        for (int right : rights)
            if (::prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0)
                ::_exit(99);
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
        if (::syscall(SYS_capget, &header, data) != 0)
            ::_exit(99);
        for (int right : rights) {
            const std::uint32_t bit = 1u << (right % 32);
            data[right / 32].effective &= ~bit;
            data[right / 32].permitted &= ~bit;
            data[right / 32].inheritable &= ~bit;
        }
        if (::syscall(SYS_capset, &header, data) != 0)
            ::_exit(99);
    };
}

} // namespace

// The report command as its own process: which application it runs on, where its PDF goes and
// on what paper, and what it says when the PDF cannot be written.
class TestReportCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_team;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Readable by the command run as another user too.
        QVERIFY(QFile::setPermissions(m_dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        m_team = WriteSeasonFile(m_dir.filePath(QStringLiteral("FULL.fyt")), FullSeason());
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is needed to read the PDF back");
    }

    void applicationFollowsTheOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("application");
        QTest::newRow("summary") << QStringList {"--summary", "A.fyt"} << int(ReportApplication::Core);
        QTest::newRow("games") << QStringList {"--games", "A.fyt"} << int(ReportApplication::Core);
        QTest::newRow("opponent") << QStringList {"--opponent", "Lions", "A.fyt"} << int(ReportApplication::Core);
        QTest::newRow("plot") << QStringList {"--plot", "3", "A.fyt"} << int(ReportApplication::Core);
        QTest::newRow("help") << QStringList {"--pdf", "a.pdf", "--help"} << int(ReportApplication::Core);
        QTest::newRow("pdf") << QStringList {"--pdf", "a.pdf", "--summary", "A.fyt"} << int(ReportApplication::Gui);
        QTest::newRow("pdf, plot") << QStringList {"--plot", "1", "--pdf", "a.pdf", "A.fyt"}
                                   << int(ReportApplication::Gui);
    }
    void applicationFollowsTheOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, application);
        const auto parsed = ParseReportArguments(arguments);
        QVERIFY(std::holds_alternative<ReportOptions>(parsed));
        QCOMPARE(int(ApplicationFor(std::get<ReportOptions>(parsed))), application);
    }

    // The text outputs start without a windowing platform: one that does not exist stops a
    // GUI application before it starts, but not them.
    void textOutputsNeedNoPlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("summary") << QStringList {"--summary"};
        QTest::newRow("games") << QStringList {"--games"};
        QTest::newRow("opponent") << QStringList {"--opponent", "Lions"};
        QTest::newRow("plot") << QStringList {"--plot", "7"};
    }
    void textOutputsNeedNoPlatform()
    {
        QFETCH(QStringList, arguments);
        const Run run = Report(arguments << m_team, {{QStringLiteral("QT_QPA_PLATFORM=no-such-platform")}});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY(run.out.contains(QLatin1String("File: FULL")));
    }

    void paper_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mediaBox");
        QTest::newRow("--paper a4") << QStringList {"--paper", "a4"} << "en_US.UTF-8"
                                    << "0 0 595 842";
        QTest::newRow("--paper letter") << QStringList {"--paper", "letter"} << "de_DE.UTF-8"
                                        << "0 0 612 792";
        QTest::newRow("--paper Letter") << QStringList {"--paper", "Letter"} << "C.UTF-8"
                                        << "0 0 612 792";
        QTest::newRow("US locale") << QStringList {} << "en_US.UTF-8"
                                   << "0 0 612 792";
        QTest::newRow("German locale") << QStringList {} << "de_DE.UTF-8"
                                       << "0 0 595 842";
        QTest::newRow("British locale") << QStringList {} << "en_GB.UTF-8"
                                        << "0 0 595 842";
        QTest::newRow("C locale") << QStringList {} << "C.UTF-8"
                                  << "0 0 595 842";
        QTest::newRow("game list, landscape") << QStringList {"--paper", "letter", "--games"} << "C.UTF-8"
                                              << "0 0 792 612";
    }
    void paper()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, locale);
        QFETCH(QString, mediaBox);
        const QString pdf = m_dir.filePath(QStringLiteral("paper.pdf"));
        QStringList arguments = QStringList {"--pdf", pdf} + options;
        if (!options.contains(QLatin1String("--games")))
            arguments << QStringLiteral("--summary");
        const Run run = Report(arguments << m_team, {{QStringLiteral("LC_ALL=") + locale}});
        QCOMPARE(run.status, 0);
        QCOMPARE(MediaBox(pdf), mediaBox);
    }

    // --pdf onto an existing file replaces it by a complete new one; it is never written in place.
    void replacesAnExistingPdfWhole()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(Write(pdf, "old printout"));
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &before), 0);
        const Run run = Report({"--pdf", pdf, "--games", m_team});
        QCOMPARE(run.status, 0);
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &after), 0);
        QVERIFY(after.st_ino != before.st_ino);
        const QByteArray bytes = Bytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QCOMPARE(FolderEntries(dir.path()), QStringList {QStringLiteral("out.pdf")});
    }

    // Any PDF that cannot be written: exit 1 with the path and the reason, no file left of it,
    // an existing file as it was. Under a file-size limit with SIGXFSZ at its default the
    // command would otherwise be killed with a cut-off file.
    void failedWrites_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("existing");
        QTest::newRow("file-size limit") << "out.pdf"
                                         << "File too large" << false;
        QTest::newRow("file-size limit, over an old file") << "out.pdf"
                                                           << "File too large" << true;
        QTest::newRow("missing folder") << "gone/out.pdf"
                                        << "No such file or directory" << false;
        QTest::newRow("read-only folder") << "locked/out.pdf"
                                          << "Permission denied" << false;
        QTest::newRow("read-only folder, over an old file") << "locked/out.pdf"
                                                            << "Permission denied" << true;
        QTest::newRow("link to a device") << "device.pdf"
                                          << "it is not a regular file, so it is left as it is" << false;
    }
    void failedWrites()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::Permissions(0x7755)));
        const QString folder = dir.filePath(QFileInfo(name).path());
        const QString pdf = dir.filePath(name);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        if (existing)
            QVERIFY(Write(pdf, "old printout"));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::Permissions(0x5555)));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device.pdf"))));

        RunSetting setting;
        if (reason == QLatin1String("File too large"))
            setting.inTheChild = FileSizeLimitInTheChild(4096);
        else if (reason == QLatin1String("Permission denied"))
            setting.inTheChild = BoundByPermissions();
        const QStringList before = FolderEntries(folder);
        const Run run = Report({"--pdf", pdf, "--games", m_team}, setting);
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        const QString message = QStringLiteral("could not write %1: %2\n").arg(pdf, reason);
        QVERIFY2(run.err.endsWith(message), qPrintable(run.err));
        QCOMPARE(FolderEntries(folder), before);
        if (existing)
            QCOMPARE(Bytes(pdf), QByteArray("old printout"));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("device.pdf"))).symLinkTarget(), QStringLiteral("/dev/null"));
    }

    // A really full disk: a small file system of its own, in a mount namespace of the test's,
    // filled to the last block or to 20 kB, less than the game list needs. Skipped where no
    // file system can be mounted.
    void fullDisk_data()
    {
        QTest::addColumn<int>("freeKilobytes");
        QTest::newRow("full") << 0;
        QTest::newRow("20 kB free") << 20;
    }
    void fullDisk()
    {
        QFETCH(int, freeKilobytes);
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("unshare (util-linux) is needed to mount a file system of the test's own");
        QTemporaryDir dir;
        const QString mount = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("disk")));
        const QString script = QStringLiteral(R"(
            mount -t tmpfs -o size=256k tmpfs "$1" || exit 90
            printf 'old printout' > "$1/out.pdf"
            [ "$4" -gt 0 ] && dd if=/dev/zero of="$1/spare" bs=1024 count="$4" status=none
            dd if=/dev/zero of="$1/fill" bs=4096 status=none 2>/dev/null
            rm -f "$1/spare"
            "$2" --pdf "$1/out.pdf" --games "$3"
            echo "status $?"
            ls -A "$1"
            cat "$1/out.pdf"
        )");
        // Root mounts in a mount namespace of its own; anyone else in a user namespace as well.
        const QStringList namespaceOptions = ::geteuid() == 0
                ? QStringList {QStringLiteral("--mount")}
                : QStringList {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")};
        const Run run = RunProgram(QStringLiteral("unshare"),
                                   namespaceOptions
                                           + QStringList {"sh",
                                                          "-c",
                                                          script,
                                                          "sh",
                                                          mount,
                                                          QStringLiteral(SCOREWELL_REPORT_BIN),
                                                          m_team,
                                                          QString::number(freeKilobytes)});
        if (run.status == 90 || !run.out.startsWith(QLatin1String("status ")))
            QSKIP(qPrintable(QStringLiteral("no file system could be mounted: ") + run.err.trimmed()));
        QCOMPARE(run.out, QStringLiteral("status 1\nfill\nout.pdf\nold printout"));
        const QString message = QStringLiteral("could not write %1: No space left on device\n")
                                        .arg(mount + QStringLiteral("/out.pdf"));
        QVERIFY2(run.err.endsWith(message), qPrintable(run.err));
        QVERIFY(FolderEntries(mount).isEmpty());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("--pdf \"\"") << QStringList {"--pdf", "", "--summary", "FULL.fyt"} << "--pdf needs a file name";
        QTest::newRow("--pdf at the end")
                << QStringList {"--summary", "FULL.fyt", "--pdf"} << "--pdf needs a file name";
        QTest::newRow("--paper a5") << QStringList {"--pdf", "a.pdf", "--paper", "a5", "--summary", "FULL.fyt"}
                                    << "--paper takes a4 or letter, not \"a5\"";
        QTest::newRow("--paper without --pdf")
                << QStringList {"--paper", "a4", "--summary", "FULL.fyt"} << "--paper is the paper of --pdf";
        QTest::newRow("two printouts") << QStringList {"--summary", "--games", "FULL.fyt"} << "choose one printout";
        QTest::newRow("after --, no option") << QStringList {"--", "--summary"} << "choose a printout";
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const Run run = Report(arguments, {{}, m_dir.path()});
        QCOMPARE(run.status, 64);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(QStringLiteral("scorewell-report: ") + problem + u'\n'), qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("usage:")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("a.pdf"))));
    }

    // After "--" an argument that looks like an option is a file name.
    void doubleDashEndsTheOptions()
    {
        QVERIFY(QFile::copy(m_team, m_dir.filePath(QStringLiteral("--games.fyt"))));
        const Run run = Report({"--summary", "--", "--games.fyt"}, {{}, m_dir.path()});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QLatin1String("File: --games"), Qt::CaseInsensitive), qPrintable(run.out));
        QVERIFY(run.out.contains(QLatin1String("RESULTS AFTER 200 OF 200 GAMES")));
    }

    void helpNamesTheOptionsAndExitStatuses()
    {
        const Run run = Report({"--help"});
        QCOMPARE(run.status, 0);
        for (const char *text : {"--paper a4|letter",
                                 "--summary",
                                 "--games",
                                 "--opponent NAME",
                                 "--plot N",
                                 "\"--\" ends the options",
                                 "64 usage error"})
            QVERIFY2(run.out.contains(QLatin1String(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestReportCommand)
#include "test_report_command.moc"
