#pragma once

#include <QString>

// Formats a number with a display pattern: "0" always prints a digit, "#" only a significant
// one, the decimals print exactly as many places as the pattern has after its point, rounded
// half away from zero on the value taken to 15 significant digits (so 41 / 80 gives .513), and
// every other character prints as it stands.
QString FormatNumber(double value, const QString &pattern);

// A number with its sign position: " 12" for 12, "-3" for -3.
QString StrNumber(long long value);

// A real in plain decimal with its sign position: " .25", " 1.5", "-5", " 0".
QString StrReal(double value);

// floor(100 v + 0.5) / 100, the rounding of tick labels.
double RoundToHundredths(double value);
