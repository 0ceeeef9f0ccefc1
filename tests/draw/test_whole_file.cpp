#include "files/WholeFile.h"
#include "support/FileSizeLimit.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct stat Status(const QString &path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Bytes of a made-up printout, larger than the size limits the tests set.
QByteArray Printout(qsizetype size)
{
    QByteArray bytes("%PDF-1.4\n");
    while (bytes.size() < size - 6)
        bytes += "0123456789 abcdefghijklmnopqrstuvwxyz\n";
    bytes.truncate(size - 6);
    return bytes + "%%EOF\n";
}

} // namespace

// A file written whole or not at all: what a printout's PDF goes through.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesANewFileAndLeavesNothingElse()
    {
        QTemporaryDir dir;
        QString reason;
        const auto target = WritableTarget(dir.filePath(QStringLiteral("new.pdf")), reason);
        QVERIFY2(target, qPrintable(reason));
        QCOMPARE(*target, dir.filePath(QStringLiteral("new.pdf")));
        const QByteArray bytes = Printout(50000);
        QCOMPARE(WriteWholeFile(*target, bytes, ExistingFile::Replace), std::nullopt);
        QCOMPARE(Contents(*target), bytes);
        QCOMPARE(Entries(dir.path()), QStringList {QStringLiteral("new.pdf")});
    }

    // The old file is replaced by a new one, never written in place, and keeps its permissions.
    void replacesAnExistingFileByRenaming()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        Put(path, "old");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        const ino_t before = Status(path).st_ino;
        QCOMPARE(WriteWholeFile(path, Printout(2000), ExistingFile::Replace), std::nullopt);
        QCOMPARE(Contents(path), Printout(2000));
        QVERIFY(Status(path).st_ino != before);
        QCOMPARE(Status(path).st_mode & 0777, mode_t(0640));
        QCOMPARE(Entries(dir.path()), QStringList {QStringLiteral("out.pdf")});
    }

    void keepsAnExistingFileWhenAskedTo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LIONS-summary.pdf"));
        Put(path, "earlier printout");
        const auto reason = WriteWholeFile(path, Printout(2000), ExistingFile::Keep);
        QCOMPARE(reason, std::optional<QString>(QStringLiteral("File exists")));
        QCOMPARE(Contents(path), QByteArray("earlier printout"));
        QCOMPARE(Entries(dir.path()), QStringList {QStringLiteral("LIONS-summary.pdf")});

        const QString free = dir.filePath(QStringLiteral("LIONS-summary-2.pdf"));
        QCOMPARE(WriteWholeFile(free, Printout(2000), ExistingFile::Keep), std::nullopt);
        QCOMPARE(Contents(free), Printout(2000));
    }

    // Past a file-size limit the write fails with the system's reason; nothing is left of it.
    void fileSizeLimit_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("mode");
        QTest::newRow("new file") << false << int(ExistingFile::Replace);
        QTest::newRow("over an old file") << true << int(ExistingFile::Replace);
        QTest::newRow("new file, keeping") << false << int(ExistingFile::Keep);
    }
    void fileSizeLimit()
    {
        QFETCH(bool, existing);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.pdf"));
        if (existing)
            Put(path, "old");
        std::optional<QString> reason;
        {
            const FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            reason = WriteWholeFile(path, Printout(20000), ExistingFile(mode));
        }
        QCOMPARE(reason, std::optional<QString>(QStringLiteral("File too large")));
        QCOMPARE(Entries(dir.path()), existing ? QStringList {QStringLiteral("out.pdf")} : QStringList());
        if (existing)
            QCOMPARE(Contents(path), QByteArray("old"));
    }

    void placesThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "gone/out.pdf"
                                        << "No such file or directory";
        QTest::newRow("folder is a file") << "file/out.pdf"
                                          << "Not a directory";
        QTest::newRow("a folder") << "folder"
                                  << "Is a directory";
        QTest::newRow("link to a device") << "device.pdf"
                                          << "it is not a regular file, so it is left as it is";
        QTest::newRow("read-only folder") << "locked/out.pdf"
                                          << "Permission denied";
        QTest::newRow("no name") << ""
                                 << "No such file or directory";
    }
    void placesThatCannotBeWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        Put(dir.filePath(QStringLiteral("file")), "x");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("device.pdf"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
        if (name.startsWith(QLatin1String("locked")) && ::geteuid() == 0)
            QSKIP("permissions do not bind root");

        QString why;
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        QCOMPARE(WritableTarget(path, why), std::nullopt);
        QCOMPARE(why, reason);
    }

    // A link to a regular file is written through: the link stays, the file it names changes.
    void writesThroughALink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString file = dir.filePath(QStringLiteral("real/out.pdf"));
        Put(file, "old");
        const QString link = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(QFile::link(QStringLiteral("real/out.pdf"), link));
        QString reason;
        const auto target = WritableTarget(link, reason);
        QVERIFY2(target, qPrintable(reason));
        QCOMPARE(*target, file);
        QCOMPARE(WriteWholeFile(*target, Printout(1000), ExistingFile::Replace), std::nullopt);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Contents(link), Printout(1000));
        QCOMPARE(Entries(dir.filePath(QStringLiteral("real"))), QStringList {QStringLiteral("out.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
