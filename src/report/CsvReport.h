#pragma once

#include <optional>
#include <QStringList>
#include <QTextStream>

// scorewell-report --csv FILE.fyt: the game list export on standard output. Nothing when the
// arguments do not ask for it, so the printouts go on as before.
std::optional<int> RunCsvReport(const QStringList &arguments, QTextStream &out, QTextStream &err);
