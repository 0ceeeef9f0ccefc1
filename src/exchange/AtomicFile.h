#pragma once

#include <optional>
#include <QByteArrayView>
#include <QString>

// Writes `bytes` to `path` through a temporary file in the same folder, checked to hold every
// byte and then renamed over `path`. A write that fails leaves no partial file behind and
// whatever was at `path` before untouched. Returns the system's reason on failure.
std::optional<QString> WriteFileAtomic(const QString &path, QByteArrayView bytes);

// Whether two paths name one file that exists (through links and ".." alike).
bool IsSameFile(const QString &a, const QString &b);
