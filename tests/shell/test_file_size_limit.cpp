// The program under a file-size limit (ulimit -f): a save past the limit is a failed write,
// reported like a full disk, not the end of the program with the season lost. The program's own
// main() runs in a child process with SIGXFSZ at its default, as a shell leaves it.
#include "season/TeamFile.h"
#include "shell/MainWindow.h"
#include "support/FileBytes.h"
#include "support/TestSeasons.h"

#include <csignal>
#include <cstdio>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

// src/shell/main.cpp, compiled into this test under that name.
int ScorewellMain(int argc, char *argv[]);

namespace {

constexpr char ChildOption[] = "--program-under-a-file-size-limit";
constexpr rlim_t Limit = 2048;

// A season whose file is several times the limit.
Season BigSeason()
{
    Season s = MakeSeason({}, 0, Season::MaxGames);
    for (int g = 1; g <= s.NumGames; ++g) {
        s.Opponent[g] = QStringLiteral("Opponent %1").arg(g).leftJustified(18, u' ');
        s.TeamScore[g] = std::int16_t(g % 30);
        s.OppScore[g] = std::int16_t(g % 17);
    }
    s.FindLastPlayedGame();
    return s;
}

// What the child saw, for its exit status.
struct ChildRun
{
    QStringList messages;
    bool saveTried = false;
};

ChildRun &Run()
{
    static ChildRun run;
    return run;
}

// Answers the program's real message boxes as a user would: OK to the failed save, No to the
// question before the exit.
void AnswerMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        Run().messages << box->text();
        const bool question = box->standardButtons() & QMessageBox::No;
        box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
    });
    timer->start(10);
}

// Once the program's event loop runs: a change to the season, Save, then Exit.
void DriveTheProgram()
{
    MainWindow *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<MainWindow *>(w))
            window = m;
    if (!window) {
        std::fprintf(stderr, "no main window\n");
        QApplication::exit(10);
        return;
    }
    window->state().season.GameNote[1] = QStringLiteral("typed before the save");
    window->state().file.FileSaved = 0;
    Run().saveTried = true;
    window->findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
    window->DoCommand(Command::Exit);
}

void ScheduleTheRun()
{
    AnswerMessageBoxes();
    QTimer::singleShot(0, [] { DriveTheProgram(); });
}

// The child: the limit set, SIGXFSZ left at its default, then the program's main() with the
// team file on its command line, in `folder` as its start-up folder.
int RunTheProgramUnderALimit(const char *folder)
{
    std::signal(SIGXFSZ, SIG_DFL);
    if (chdir(folder) != 0)
        return 11;
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/BIG.fyt");
    const QByteArray before = Bytes(path);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = Limit;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 12;
    qAddPreRoutine(ScheduleTheRun);
    QByteArray program("scorewell");
    QByteArray file = QFile::encodeName(path);
    char *argv[] = {program.data(), file.data(), nullptr};
    const int status = ScorewellMain(2, argv);

    const ChildRun &run = Run();
    std::fprintf(stderr, "main returned %d; messages: %s\n", status, qPrintable(run.messages.join(u'|')));
    if (status != 0 || !run.saveTried)
        return 13;
    if (run.messages.size() != 2
        || !run.messages[0].startsWith(QStringLiteral("The team file could not be saved to %1.").arg(path))
        || !run.messages[0].contains(QStringLiteral("File too large"))
        || !run.messages[1].startsWith(QStringLiteral("Do you want to save the current file before you exit?")))
        return 14;
    if (Bytes(path) != before)
        return 15;
    return 0;
}

} // namespace

class TestFileSizeLimit : public QObject
{
    Q_OBJECT
private slots:
    void aSaveUnderAFileSizeLimitFailsAndTheProgramGoesOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BIG.fyt"));
        const QByteArray old = WriteTeamFileBytes(BigSeason());
        QVERIFY(qsizetype(Limit) < old.size());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption), dir.path()});
        QVERIFY(child.waitForFinished(120000));
        // A shell would say exit 153 (128 + SIGXFSZ) for a program the limit killed.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("the program was killed by signal %1 (SIGXFSZ is %2)")
                                    .arg(child.exitCode())
                                    .arg(SIGXFSZ)));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(Bytes(path), old);
        // The exit wrote the settings file, which fits under the limit.
        QVERIFY(Bytes(dir.filePath(QStringLiteral("team.ini"))).contains("BIG.fyt"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0)
        return RunTheProgramUnderALimit(argv[2]);
    QApplication app(argc, argv);
    TestFileSizeLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_size_limit.moc"
