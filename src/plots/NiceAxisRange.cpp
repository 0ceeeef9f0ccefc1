#include "plots/NiceAxisRange.h"

#include "draw/NumberFormat.h"

#include <cmath>

AxisRange NiceAxisRange(double a, double low, double high, bool widen)
{
    if (low == high) {
        low = 0.9 * high;
        if (high == 0)
            high = 1;
    }
    if (widen) {
        low -= 0.1;
        high += 0.1;
    }
    double m = std::fabs(low);
    if (std::fabs(low) < std::fabs(high))
        m = std::fabs(high);
    double scale = std::pow(10.0, std::floor(std::log10(m)));

    double lo = 0, hi = 1, step = 1, count = 1;
    // Each pass that ends with a limit of 10 or more rescales by ten; a handful of passes is
    // the most real data needs, the bound only guards against non-finite input.
    for (int pass = 0; pass < 64; ++pass) {
        const double sl = low / scale;
        const double sh = high / scale;
        const double raw = (sh - sl) / a;
        const double t = 0.025 * raw;
        const double e = std::floor(std::log10(raw));
        const double f = raw / std::pow(10.0, e);
        double nice = 10;
        if (f < std::sqrt(50.0))
            nice = 5;
        if (f < std::sqrt(10.0))
            nice = 2;
        if (f < std::sqrt(2.0))
            nice = 1;
        step = nice * std::pow(10.0, e);
        double kl = std::floor(sl / step);
        if (std::fabs((kl + 1) - sl / step) < t)
            kl += 1;
        lo = step * kl;
        double kh = std::floor(sh / step) + 1;
        if (std::fabs((sh / step + 1) - kh) < t)
            kh -= 1;
        hi = step * kh;
        count = kh - kl;
        if (std::fabs(hi) >= 10 || std::fabs(lo) >= 10) {
            scale *= 10;
            continue;
        }
        break;
    }
    return {lo * scale, hi * scale, step * scale, int(count)};
}

QString TickLabelText(double value)
{
    return StrReal(RoundToHundredths(value));
}

QString GameTickLabelText(double value)
{
    return TickLabelText(value).mid(1);
}
