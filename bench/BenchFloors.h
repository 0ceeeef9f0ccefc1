#pragma once

#include <vector>
#include <QByteArray>

// The least version of each kind of work a figure does, measured beside it in the same run.
// Names of the floors as the table knows them:
inline constexpr const char *FillFloor = "FloorFillScreen";
inline constexpr const char *PaintFillFloor = "FloorFillScreenBesidePaint";
inline constexpr const char *ReadFloor = "FloorReadFileBytes";
inline constexpr const char *WriteFloor = "FloorWriteFileBytes";
inline constexpr const char *PdfFloor = "FloorPdfOnePage";
inline constexpr const char *WindowFloor = "FloorWindowStartup";

// A fill of the screen image on the machine of the README's table, in milliseconds: a target
// given as a time there is that time over this, judged against the fill timed in the same run.
inline constexpr double FillMilliseconds = 0.18;

// A file's bytes read by plain system calls: open, size, read, close. False when unreadable.
bool ReadBytesPlainly(const QByteArray &path, std::vector<char> &buffer);
// Bytes saved as a sound save must by plain system calls: a new file beside `path`, written,
// its data synced, closed and renamed over `path`. False when that failed.
bool WriteBytesPlainly(const QByteArray &path, const QByteArray &bytes);
// The least window with a menu bar and a toolbar, made, shown at 1920 x 1080 and painted; the
// seconds that took, leaving out closing it.
double ShowFloorWindowOnce();
