#pragma once

#include <optional>
#include <QByteArrayView>
#include <QString>

// What becomes of a file already at the name being written.
enum class ExistingFile { Replace, Keep };

// The file that writing `path` produces: `path` made absolute, or the file a symbolic link
// there names (written through, as editors do), which need not exist yet. nullopt with `reason`
// set when it cannot be written: no name, its folder missing or not writable, the file there
// read-only, a folder, or not a regular file (a pipe or a device is never replaced).
std::optional<QString> WritableTarget(const QString &path, QString &reason);

// Writes `bytes` as the whole of the file that writing `path` produces (WritableTarget): into a
// temporary file in the same folder, synced to the disk, read back and closed, then renamed
// over the old file (Replace) or given the name only while the name is free (Keep). A
// replacement keeps the old file's mode and, where the system lets it, its owner. nullopt when
// written, else the reason, in the system's words where it has them. A failed write leaves no
// temporary file, and a file already there stays as it was.
//
// Where the system allows, the bytes go into a file without a name until they are all on disk,
// so a write killed halfway leaves nothing. Otherwise the temporary file is named after the file
// it becomes (IsTemporaryFileOf), so one left by a killed write is recognisable; the next write
// of the same file that succeeds removes it. One whose write still runs is locked and left alone.
std::optional<QString> WriteWholeFile(const QString &path, QByteArrayView bytes, ExistingFile existing);

// Why a file is not there: "could not write PATH: reason", the path made absolute.
QString CouldNotWrite(const QString &path, const QString &reason);

// Whether two paths name one file that exists (through links and ".." alike): an output must
// never be written over the file it is made from.
bool IsSameFile(const QString &a, const QString &b);

// Whether `candidate` (a name in the same folder) is a temporary file of a write to `fileName`:
// the file's name, ".scorewell-save-" and six letters or digits.
bool IsTemporaryFileOf(const QString &fileName, const QString &candidate);

// Makes a file-size limit (ulimit -f) end a write with "File too large", which the caller reports
// like a full disk, instead of ending the process by SIGXFSZ with everything unsaved lost. Called
// once at the start of a program; it sets the process's disposition of that signal.
void IgnoreFileSizeSignal();
