#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString MediaBox(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
    if (!p.waitForFinished(60000))
        return {};
    const QRegularExpression box(QStringLiteral("^MediaBox:\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)"),
                                 QRegularExpression::MultilineOption);
    const auto m = box.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    QStringList numbers;
    for (int i = 1; i <= 4; ++i)
        numbers << QString::number(m.captured(i).toDouble());
    return numbers.join(u' ');
}
