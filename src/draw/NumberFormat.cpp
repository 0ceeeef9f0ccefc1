#include "draw/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// |value| rounded half away from zero to `decimals` places, as decimal digits (integer part,
// fraction part). The value is first taken to 15 significant digits, the precision a double
// holds, so a quotient such as 41 / 80 rounds as the exact .5125 it stands for.
std::pair<std::string, std::string> RoundedDigits(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // d.dddddddddddddde[+-]XX
    std::string significant;
    significant += buffer[0];
    significant.append(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    std::string integer;
    std::string fraction;
    if (exponent >= 0) {
        const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (intDigits >= significant.size()) {
            integer = significant + std::string(intDigits - significant.size(), '0');
        } else {
            integer = significant.substr(0, intDigits);
            fraction = significant.substr(intDigits);
        }
    } else {
        integer = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    }
    fraction.resize(std::max<std::size_t>(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
    const bool roundUp = fraction[static_cast<std::size_t>(decimals)] >= '5';
    std::string digits = integer + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    const std::size_t intLength = digits.size() - static_cast<std::size_t>(decimals);
    integer = digits.substr(0, intLength);
    fraction = digits.substr(intLength);
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    return {integer, fraction};
}

bool IsPlaceholder(QChar c)
{
    return c == u'0' || c == u'#';
}

} // namespace

QString FormatNumber(double value, const QString &pattern)
{
    // The numeric part runs from the first placeholder to the last placeholder (or point).
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (IsPlaceholder(pattern[i]) || (pattern[i] == u'.' && first >= 0)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;

    const QString numeric = pattern.mid(first, last - first + 1);
    const qsizetype point = numeric.indexOf(u'.');
    const QString intPattern = point < 0 ? numeric : numeric.left(point);
    const QString fracPattern = point < 0 ? QString() : numeric.mid(point + 1);
    const int decimals = static_cast<int>(fracPattern.size());
    const int minIntDigits = static_cast<int>(intPattern.count(u'0'));

    auto [integer, fraction] = RoundedDigits(value, decimals);
    const bool isZero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(integer.size()) < minIntDigits)
        integer.insert(integer.begin(), '0');

    QString number;
    if (value < 0 && !isZero)
        number += u'-';
    number += QString::fromStdString(integer);
    if (point >= 0) {
        number += u'.';
        number += QString::fromStdString(fraction);
    }
    return pattern.left(first) + number + pattern.mid(last + 1);
}

QString StrNumber(long long value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString StrReal(double value)
{
    if (value == 0.0)
        return QStringLiteral(" 0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
    QString digits = QString::fromLatin1(buffer);
    if (digits.contains(u'e')) {
        // Plain notation only: the values drawn are far inside the range where this matters.
        std::snprintf(buffer, sizeof buffer, "%.15f", std::fabs(value));
        digits = QString::fromLatin1(buffer);
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

double RoundToHundredths(double value)
{
    return std::floor(100.0 * value + 0.5) / 100.0;
}
