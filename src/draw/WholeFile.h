#pragma once

#include <optional>
#include <QByteArrayView>
#include <QString>

// What becomes of a file already at the name being written.
enum class ExistingFile { Replace, Keep };

// The file that writing `path` produces: `path` made absolute, or the regular file a symbolic
// link there names (written through, as editors do). nullopt with `reason` set when it cannot
// be written: its folder is missing or not writable, the file there is not writable, or it is
// not a regular file (a device is never replaced).
std::optional<QString> WritableTarget(const QString &path, QString &reason);

// Writes `bytes` as the whole of the file `target` (as WritableTarget gives it): into a
// temporary file in the same folder, synced to the disk and read back, then renamed over
// `target` (Replace) or given its name only while the name is free (Keep). nullopt when
// written, else the reason. A failed write leaves no temporary file, and a file already at
// `target` stays as it was.
std::optional<QString> WriteWholeFile(const QString &target, QByteArrayView bytes, ExistingFile existing);
