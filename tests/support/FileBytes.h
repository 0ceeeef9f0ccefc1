#pragma once

#include <QByteArray>
#include <QString>

// A file's whole contents; empty when it cannot be read.
QByteArray Bytes(const QString &path);
// Writes `bytes` as the whole file; false unless every byte reached it.
bool Write(const QString &path, const QByteArray &bytes);
