#include "draw/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QString SystemReason(int error)
{
    return qt_error_string(error);
}

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// A folder that a file can be created in and renamed within.
bool FolderTakesFiles(const QString &folder, QString &reason)
{
    struct stat st = {};
    if (::stat(Native(folder).constData(), &st) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        reason = SystemReason(ENOTDIR);
        return false;
    }
    if (::access(Native(folder).constData(), W_OK | X_OK) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    return true;
}

// write() until every byte is out; false with errno set on the first failure.
bool WriteAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The file's bytes as the system now has them, compared with what was sent.
bool ReadsBackAs(int fd, QByteArrayView bytes, QString &reason)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    if (st.st_size != bytes.size()) {
        reason = QStringLiteral("the file holds %1 of its %2 bytes").arg(st.st_size).arg(bytes.size());
        return false;
    }
    QByteArray back(bytes.size(), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < back.size()) {
        const ssize_t n = ::pread(fd, back.data() + done, size_t(back.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            reason = n < 0 ? SystemReason(errno) : QStringLiteral("the file ends early when read back");
            return false;
        }
        done += n;
    }
    if (QByteArrayView(back) != bytes) {
        reason = QStringLiteral("the file does not read back as written");
        return false;
    }
    return true;
}

// A new, empty file beside `target` that no one else opened; -1 with errno set when none can be made.
int CreateTemporary(const QString &target, QString &temporaryPath)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The system's generator: seeding the global one costs more than the whole write.
        quint64 random = QRandomGenerator::system()->generate64();
        QString suffix;
        for (int i = 0; i < 6; ++i, random /= sizeof Letters - 1)
            suffix += QLatin1Char(Letters[random % (sizeof Letters - 1)]);
        temporaryPath = target + QStringLiteral(".tmp-") + suffix;
        const int fd = ::open(Native(temporaryPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::optional<QString> WritableTarget(const QString &path, QString &reason)
{
    if (path.isEmpty()) {
        reason = SystemReason(ENOENT);
        return std::nullopt;
    }
    QString target = QFileInfo(path).absoluteFilePath();
    // A link is written through to the file it names; a chain of them as far as the system follows one.
    for (int hops = 0;; ++hops) {
        struct stat st = {};
        if (::lstat(Native(target).constData(), &st) != 0) {
            if (errno != ENOENT) {
                reason = SystemReason(errno);
                return std::nullopt;
            }
            if (!FolderTakesFiles(QFileInfo(target).absolutePath(), reason))
                return std::nullopt;
            return target;
        }
        if (S_ISLNK(st.st_mode)) {
            if (hops >= 40) {
                reason = SystemReason(ELOOP);
                return std::nullopt;
            }
            target = QDir::cleanPath(QFileInfo(target).symLinkTarget());
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            reason = QStringLiteral("it is not a regular file");
            return std::nullopt;
        }
        if (::access(Native(target).constData(), W_OK) != 0) {
            reason = SystemReason(errno);
            return std::nullopt;
        }
        if (!FolderTakesFiles(QFileInfo(target).absolutePath(), reason))
            return std::nullopt;
        return target;
    }
}

std::optional<QString> WriteWholeFile(const QString &target, QByteArrayView bytes, ExistingFile existing)
{
    QString temporary;
    int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return SystemReason(errno);

    QString reason;
    auto fail = [&](const QString &why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(Native(temporary).constData());
        return why;
    };

    // A replacement keeps the owner (where the system lets it) and the permissions of the file
    // it replaces.
    struct stat old = {};
    if (existing == ExistingFile::Replace && ::stat(Native(target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; anyone else's replacement is theirs.
        }
        ::fchmod(fd, old.st_mode & 07777);
    }

    if (!WriteAll(fd, bytes.data(), bytes.size()))
        return fail(SystemReason(errno));
    // A full disk can show only here, when the system allocates the blocks it had promised.
    if (::fdatasync(fd) != 0)
        return fail(SystemReason(errno));
    if (!ReadsBackAs(fd, bytes, reason))
        return fail(reason);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(SystemReason(errno));

    if (existing == ExistingFile::Replace) {
        if (::rename(Native(temporary).constData(), Native(target).constData()) != 0)
            return fail(SystemReason(errno));
        return std::nullopt;
    }
    // link() refuses a name that is taken, so a file that appeared meanwhile is kept.
    if (::link(Native(temporary).constData(), Native(target).constData()) == 0) {
        ::unlink(Native(temporary).constData());
        return std::nullopt;
    }
    const int linkError = errno;
    struct stat st = {};
    // Folders on file systems without hard links (a FAT stick) take a rename to a free name.
    if (linkError == EEXIST || ::lstat(Native(target).constData(), &st) == 0 || errno != ENOENT)
        return fail(SystemReason(linkError));
    if (::rename(Native(temporary).constData(), Native(target).constData()) != 0)
        return fail(SystemReason(errno));
    return std::nullopt;
}
