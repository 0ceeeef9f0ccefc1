#include "exchange/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> WriteFileAtomic(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a full disk shows in write() itself: when the last flush fails inside
    // commit(), Qt 6.4 still renames the cut-short file over the old one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
        }
        done += n;
    }
    // The temporary file must hold the whole output before it takes the name.
    if (file.size() != bytes.size()) {
        file.cancelWriting();
        return QStringLiteral("only %1 of %2 bytes reached the disk").arg(file.size()).arg(bytes.size());
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool IsSameFile(const QString &a, const QString &b)
{
    const QString x = QFileInfo(a).canonicalFilePath();
    return !x.isEmpty() && x == QFileInfo(b).canonicalFilePath();
}
