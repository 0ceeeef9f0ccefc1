#include "season/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QLatin1StringView TemporaryMarker(".scorewell-save-");
constexpr int TemporaryLetters = 6;
// As many links as the system itself follows before it gives up (ELOOP).
constexpr int MaxLinkDepth = 40;

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a write to `path` replaces: a link followed to the file it names, which need not
// exist yet.
std::optional<QString> FollowLinks(const QString &path, QString &error)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == MaxLinkDepth) {
            error = Reason(ELOOP);
            return std::nullopt;
        }
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

QString RandomLetters()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < TemporaryLetters; ++i)
        out += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return out;
}

bool WriteAll(int fd, QByteArrayView bytes, int &error)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        done += n;
    }
    return true;
}

// The file's contents, synced, with the old file's mode; with `mode` -1, a new file keeps the
// one the file system gave it (0666 less the umask, as any other save). 0 or errno.
int FillFile(int fd, QByteArrayView bytes, int mode)
{
    if (mode >= 0 && ::fchmod(fd, mode_t(mode)) != 0)
        return errno;
    int error = 0;
    if (!WriteAll(fd, bytes, error))
        return error;
    // The data on disk before a name points at it: a crash leaves the old file or the new one.
    if (::fdatasync(fd) != 0)
        return errno;
    return 0;
}

// Writes into a file that has no name until it is complete (O_TMPFILE), then gives it its
// temporary name; killed before that, it leaves nothing behind. Returns the open, locked file,
// or -1 with `error` set on a write that failed, or left 0 where the file system cannot do it.
int WriteUnnamed(
        const QString &folder, const QString &stem, QByteArrayView bytes, int mode, QByteArray &temporary, int &error)
{
    // It is named through /proc; without it, the named way from the start.
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    ::flock(fd, LOCK_EX);
    error = FillFile(fd, bytes, mode);
    if (error != 0) {
        ::close(fd);
        return -1;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = QFile::encodeName(stem + RandomLetters());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    // Not named after all: the named way instead.
    ::close(fd);
    return -1;
}

// Writes into a named temporary file from the start. Returns the open, locked file, or -1 with
// `error` set.
int WriteNamed(const QString &stem, QByteArrayView bytes, int mode, QByteArray &temporary, int &error)
{
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(stem + RandomLetters());
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            error = errno;
            return -1;
        }
    }
    // Held until the rename: another save's clean-up leaves a running write alone.
    ::flock(fd, LOCK_EX);
    error = FillFile(fd, bytes, mode);
    if (error != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes what killed writes of `fileName` left in `folder`. A temporary file whose write still
// runs holds its lock, so only the dead ones go.
void RemoveLeftovers(const QString &folder, const QString &fileName)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const QByteArray prefix = QFile::encodeName(fileName) + TemporaryMarker.latin1();
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix.constData(), std::size_t(prefix.size())) != 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!IsTemporaryFileOf(fileName, name))
            continue;
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st = {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

bool IsTemporaryFileOf(const QString &fileName, const QString &candidate)
{
    if (candidate.size() != fileName.size() + TemporaryMarker.size() + TemporaryLetters
        || !candidate.startsWith(fileName) || !QStringView(candidate).mid(fileName.size()).startsWith(TemporaryMarker))
        return false;
    for (QChar c : QStringView(candidate).right(TemporaryLetters))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

std::optional<QString> WriteFileAtomic(const QString &path, QByteArrayView bytes)
{
    QString error;
    const std::optional<QString> target = FollowLinks(path, error);
    if (!target)
        return error;
    const QByteArray targetName = QFile::encodeName(*target);
    struct stat old = {};
    bool exists = false;
    if (::stat(targetName.constData(), &old) == 0) {
        exists = true;
        if (S_ISDIR(old.st_mode))
            return Reason(EISDIR);
        // Renaming over a pipe or a device (a link to /dev/null, say) would put a plain file in its place.
        if (!S_ISREG(old.st_mode))
            return QStringLiteral("it is not a regular file, so it is left as it is");
        // A file made read-only stays unwritten, as it would when written in place.
        if (::access(targetName.constData(), W_OK) != 0)
            return Reason(errno);
    } else if (errno != ENOENT) {
        return Reason(errno);
    }

    const QFileInfo targetInfo(*target);
    const QString folder = targetInfo.absolutePath();
    const QString fileName = targetInfo.fileName();
    const int mode = exists ? int(old.st_mode & 0777) : -1;
    const QString temporaryStem = folder + u'/' + fileName + TemporaryMarker;
    QByteArray temporary;
    int failure = 0;
    int fd = WriteUnnamed(folder, temporaryStem, bytes, mode, temporary, failure);
    if (fd < 0 && failure == 0)
        fd = WriteNamed(temporaryStem, bytes, mode, temporary, failure);
    if (fd < 0)
        return Reason(failure);
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        failure = errno;
        ::unlink(temporary.constData());
        ::close(fd);
        return Reason(failure);
    }
    ::close(fd);
    RemoveLeftovers(folder, fileName);
    return std::nullopt;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
