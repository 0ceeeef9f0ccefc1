#pragma once

#include <optional>
#include <QByteArrayView>
#include <QString>

// Writes `bytes` to `path` through a temporary file in the same folder, synced and renamed over
// the old file only once complete, so a failed write leaves the old file as it was. A symbolic
// link is written through to the file it names, as editors do; anything that is not a regular
// file (a folder, a pipe, a device) is never replaced. Returns the system's reason on failure.
//
// Where the system allows, the bytes go into a file without a name until they are all on disk,
// so a write killed halfway leaves nothing. Otherwise the temporary file is named after the file
// it replaces (IsTemporaryFileOf), so one left by a killed write is recognisable; the next write
// of the same file that succeeds removes it. One whose write still runs is locked and left alone.
std::optional<QString> WriteFileAtomic(const QString &path, QByteArrayView bytes);

// Whether `candidate` (a name in the same folder) is a temporary file of a write to `fileName`:
// the file's name, ".scorewell-save-" and six letters or digits.
bool IsTemporaryFileOf(const QString &fileName, const QString &candidate);

// Makes a file-size limit (ulimit -f) end a write with "File too large", which the caller reports
// like a full disk, instead of ending the process by SIGXFSZ with everything unsaved lost. Called
// once at the start of a program; it sets the process's disposition of that signal.
void IgnoreFileSizeSignal();
