#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file's whole contents; empty when it cannot be read.
QByteArray Bytes(const QString &path);
// Writes `bytes` as the whole file; false unless every byte reached it.
bool Write(const QString &path, const QByteArray &bytes);
// The names in a folder, hidden and special files (links, sockets) too, sorted.
QStringList FolderEntries(const QString &folder);
// The MediaBox of a PDF's first page as pdfinfo gives it ("0 0 595 842"), in points; empty
// when pdfinfo cannot read it.
QString MediaBox(const QString &pdf);
