#include "draw/WideLine.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SCOREWELL_WIDE_LINE_AVX2 1
#endif

// The line is walked along its longer direction (steep: down the rows), one row (or column) of
// pixels at a time: away from its ends a row is a run of the line's colour with a smoothed pixel
// or two at either side, at distances that change by a fixed step along it; near its ends the
// distance is to the round end. The painter's stroker took fifty times as long (a scoring plot
// of 200 games drew in 50 ms).
//
// Every way of working out a pixel below gives it the same value to the last bit: the rows of a
// steep line eight pixels at a time, and the round ends through a square root, keep the
// arithmetic of the plain walk, and where rounding could tip a coverage over a step they do that
// pixel the plain way. (No fused multiply-add: it would round differently; none of the targets
// here enables it.)
namespace {

// Coverage 0..256 of a pixel whose centre lies `distance` pixels from a line's centre line, the
// line `reach` pixels either side of it counting the pixel of smoothing at its edge.
inline int Cover(double reach, double distance)
{
    const double cover = reach - distance;
    return cover <= 0 ? 0 : cover >= 1 ? 256 : int(cover * 256);
}

inline QRgb Mixed(QRgb under, QRgb over, int k)
{
    if (k >= 256)
        return over;
    auto mix = [k](int from, int to) { return from + (((to - from) * k) >> 8); };
    return qRgb(mix(qRed(under), qRed(over)), mix(qGreen(under), qGreen(over)), mix(qBlue(under), qBlue(over)));
}

// Rows are many and short: floors are taken by truncation (the library's floor is a call), which
// is exact past a bias that keeps them positive.
constexpr int Bias = 1 << 20;
inline int Down(double x)
{
    return int(x + Bias) - Bias;
}
inline int Up(double x)
{
    return -(int(-x + Bias) - Bias);
}

// How near a step of coverage (in 256ths) a quicker sum may come before the pixel is worked out
// the plain way: far more than the few units in the last place the quicker sums can differ by.
constexpr double Margin = 1e-6;

// The line as the walk sees it: along the major direction (rows when steep), across the minor.
struct Walk
{
    Walk(QPointF a, QPointF b, double lineLength, double lineReach, const QRect &bounds, bool steep, QRgb colour)
        : aMajor(steep ? a.y() : a.x())
        , aMinor(steep ? a.x() : a.y())
        , length(lineLength)
        , reach(lineReach)
        , majorLow(steep ? bounds.top() : bounds.left())
        , majorHigh(steep ? bounds.bottom() : bounds.right())
        , minorLow(steep ? bounds.left() : bounds.top())
        , minorHigh(steep ? bounds.right() : bounds.bottom())
        , over(colour)
    {
        const double dMajor = steep ? b.y() - a.y() : b.x() - a.x();
        const double dMinor = steep ? b.x() - a.x() : b.y() - a.y();
        uMajor = dMajor / length;
        uMinor = dMinor / length;
        // The distance to the centre line from one pixel of a row to the next.
        slope = std::abs(uMajor);
        edgeHalf = reach / slope;
        solidHalf = (reach - 1) / slope;
        across = edgeHalf * std::abs(uMinor);
        perRow = dMinor / dMajor;
        alongPerRow = 1 / uMajor;
        farSquared = reach * reach * (1 + 1e-9);
        nearSquared = (reach - 1) * (reach - 1) * (1 - 1e-9);
    }

    // Where the centre line crosses the first row, less half a pixel, and how far along the line
    // that is; each row adds perRow and alongPerRow.
    double firstCentre() const { return aMinor + (majorLow + 0.5 - aMajor) * perRow - 0.5; }
    double firstAlong() const { return (majorLow + 0.5 - aMajor) * alongPerRow; }
    // Away from the ends: the row's distances are across the line alone.
    bool awayFromEnds(double along) const { return along - across >= 0 && along + across <= length; }

    double aMajor, aMinor, length, reach;
    int majorLow, majorHigh, minorLow, minorHigh;
    QRgb over;
    double uMajor = 0, uMinor = 0, slope = 0, edgeHalf = 0, solidHalf = 0, across = 0, perRow = 0, alongPerRow = 0;
    // Squared distances beyond which a pixel is surely untouched, and within which surely full.
    double farSquared = 0, nearSquared = 0;
};

template<bool Steep>
struct Pixels
{
    uchar *bits;
    qsizetype stride;
    QRgb &operator()(int major, int minor) const
    {
        if constexpr (Steep)
            return reinterpret_cast<QRgb *>(bits + major * stride)[minor];
        else
            return reinterpret_cast<QRgb *>(bits + minor * stride)[major];
    }
};

// The coverage of a pixel near an end, by its distance to the nearest point of the line. The
// square root of the sum of squares is within a few units in the last place of hypot (exact to
// the last bit and many times slower), which is all that separates them unless the coverage lies
// that close to a step; then hypot decides.
inline int EndCover(const Walk &w, double cMajor, double pMinor)
{
    const double t = std::clamp(cMajor * w.uMajor + pMinor * w.uMinor, 0.0, w.length);
    const double dx = cMajor - t * w.uMajor;
    const double dy = pMinor - t * w.uMinor;
    const double squared = dx * dx + dy * dy;
    if (squared >= w.farSquared)
        return 0;
    if (squared <= w.nearSquared)
        return 256;
    // 1 up: the coverage is positive here, so truncation floors it.
    const double up = (w.reach - std::sqrt(squared)) * 256 + 1;
    const int whole = int(up);
    const double part = up - whole;
    if (part > Margin && part < 1 - Margin)
        return std::clamp(whole - 1, 0, 256);
    return Cover(w.reach, std::hypot(dx, dy));
}

template<bool Steep>
inline void EndRow(const Walk &w, const Pixels<Steep> &pixel, int m, double centre)
{
    const double cMajor = m + 0.5 - w.aMajor;
    const int from = std::max(w.minorLow, Down(centre - w.edgeHalf) - 1);
    const int to = std::min(w.minorHigh, Up(centre + w.edgeHalf) + 1);
    for (int n = from; n <= to; ++n)
        if (const int k = EndCover(w, cMajor, n + 0.5 - w.aMinor))
            pixel(m, n) = Mixed(pixel(m, n), w.over, k);
}

template<bool Steep>
inline void MidRow(const Walk &w, const Pixels<Steep> &pixel, int m, double centre)
{
    const int from = std::max(w.minorLow, Down(centre - w.edgeHalf));
    const int to = std::min(w.minorHigh, Up(centre + w.edgeHalf));
    // Inside the bounds as the row's ends are, however a clip cuts the row.
    const int solidFrom = std::clamp(Up(centre - w.solidHalf), from, to + 1);
    const int solidTo = std::clamp(Down(centre + w.solidHalf), solidFrom - 1, to);
    for (int n = from; n < solidFrom; ++n)
        if (const int k = Cover(w.reach, (centre - n) * w.slope))
            pixel(m, n) = Mixed(pixel(m, n), w.over, k);
    for (int n = solidFrom; n <= solidTo; ++n)
        pixel(m, n) = w.over;
    for (int n = std::max(solidTo + 1, from); n <= to; ++n)
        if (const int k = Cover(w.reach, (n - centre) * w.slope))
            pixel(m, n) = Mixed(pixel(m, n), w.over, k);
}

template<bool Steep>
void WalkPlainly(const Walk &w, const Pixels<Steep> &pixel)
{
    double centre = w.firstCentre();
    double along = w.firstAlong();
    for (int m = w.majorLow; m <= w.majorHigh; ++m, centre += w.perRow, along += w.alongPerRow) {
        if (w.awayFromEnds(along))
            MidRow(w, pixel, m, centre);
        else
            EndRow(w, pixel, m, centre);
    }
}

#ifdef SCOREWELL_WIDE_LINE_AVX2
// How many rows ahead the walk asks for a row's pixels: each row of a steep line lies in a memory
// page of its own, which the processor does not foresee.
constexpr int RowsAhead = 8;

// A steep line's rows away from its ends, `Chunks` times eight pixels from the row's first, with
// the arithmetic of MidRow: |centre - n| * slope is what either side of it takes, and 256 times a
// coverage is the same sum in 256ths. Its solid part needs no rule of its own: its pixels come
// out at 256 unless one lies at a hair's breadth from the part's edge, and then the row is done
// by MidRow. Pixels of the eight beyond the row come out at 0 and are written back unchanged.
template<int Chunks>
__attribute__((target("avx2"))) void WalkSteepAvx2(const Walk &w, const Pixels<true> &pixel, int imageWidth)
{
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d reach256 = _mm256_set1_pd(w.reach * 256);
    const __m256d slope256 = _mm256_set1_pd(w.slope * 256);
    const __m256d none = _mm256_setzero_pd();
    const __m256d full = _mm256_set1_pd(256);
    const __m256d nearlyFull = _mm256_set1_pd(256 - Margin);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i belowLow = _mm256_set1_epi32(w.minorLow);
    const __m256i aboveHigh = _mm256_set1_epi32(w.minorHigh);
    const __m256i over16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(w.over)), zero);
    const __m256i full16 = _mm256_set1_epi16(256);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    const int ahead = int(RowsAhead * w.perRow);

    double centre = w.firstCentre();
    double along = w.firstAlong();
    for (int m = w.majorLow; m <= w.majorHigh; ++m, centre += w.perRow, along += w.alongPerRow) {
        const int first = Down(centre - w.edgeHalf);
        if (m + RowsAhead <= w.majorHigh)
            _mm_prefetch(reinterpret_cast<const char *>(&pixel(m + RowsAhead, std::max(0, first + ahead))),
                         _MM_HINT_T0);
        if (!w.awayFromEnds(along)) {
            EndRow(w, pixel, m, centre);
            continue;
        }
        if (first < 0 || first + 8 * Chunks > imageWidth) {
            MidRow(w, pixel, m, centre);
            continue;
        }
        const __m256d centreV = _mm256_set1_pd(centre);
        const __m256d firstV = _mm256_set1_pd(double(first));
        __m256d tipping = none;
        __m256i cover[Chunks];
        for (int j = 0; j < Chunks; ++j) {
            __m128i halves[2];
            for (int h = 0; h < 2; ++h) {
                const double offset = 8 * j + 4 * h;
                const __m256d n = _mm256_add_pd(firstV, _mm256_setr_pd(offset, offset + 1, offset + 2, offset + 3));
                const __m256d distance = _mm256_mul_pd(_mm256_andnot_pd(sign, _mm256_sub_pd(centreV, n)), slope256);
                const __m256d v = _mm256_sub_pd(reach256, distance);
                tipping = _mm256_or_pd(
                        tipping,
                        _mm256_and_pd(_mm256_cmp_pd(v, nearlyFull, _CMP_GE_OQ), _mm256_cmp_pd(v, full, _CMP_LT_OQ)));
                halves[h] = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(v, none), full));
            }
            // Nothing outside the bounds, as a clip cuts the row.
            const __m256i n = _mm256_add_epi32(_mm256_set1_epi32(first + 8 * j), lanes);
            const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(belowLow, n), _mm256_cmpgt_epi32(n, aboveHigh));
            cover[j] = _mm256_andnot_si256(outside, _mm256_set_m128i(halves[1], halves[0]));
        }
        if (_mm256_movemask_pd(tipping) != 0) {
            MidRow(w, pixel, m, centre);
            continue;
        }
        QRgb *row = &pixel(m, first);
        for (int j = 0; j < Chunks; ++j) {
            auto *at = reinterpret_cast<__m256i *>(row + 8 * j);
            const __m256i under = _mm256_loadu_si256(at);
            // Each pixel's coverage in the four 16-bit channels it weighs, as the pixels unpack.
            const __m256i k = cover[j];
            const __m256i k2 = _mm256_or_si256(k, _mm256_slli_epi32(k, 16));
            const __m256i kLow = _mm256_unpacklo_epi32(k2, k2);
            const __m256i kHigh = _mm256_unpackhi_epi32(k2, k2);
            // under + ((over - under) * k >> 8) is (under * (256 - k) + over * k) >> 8, all in 16 bits.
            const __m256i low = _mm256_srli_epi16(
                    _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), _mm256_sub_epi16(full16, kLow)),
                                     _mm256_mullo_epi16(over16, kLow)),
                    8);
            const __m256i high = _mm256_srli_epi16(
                    _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), _mm256_sub_epi16(full16, kHigh)),
                                     _mm256_mullo_epi16(over16, kHigh)),
                    8);
            const __m256i mixed = _mm256_or_si256(_mm256_packus_epi16(low, high), opaque);
            _mm256_storeu_si256(at, _mm256_blendv_epi8(under, mixed, _mm256_cmpgt_epi32(k, zero)));
        }
    }
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void SetWideLine(
        uchar *bits, qsizetype stride, int imageWidth, const QRect &bounds, QPointF a, QPointF b, int width, QRgb over)
{
    const double reach = width / 2.0 + 0.5;
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (bounds.isEmpty() || length <= 0)
        return;
    const bool steep = std::abs(b.y() - a.y()) >= std::abs(b.x() - a.x());
    const Walk w(a, b, length, reach, bounds, steep, over);
    if (!steep) {
        WalkPlainly(w, Pixels<false> {bits, stride});
        return;
    }
#ifdef SCOREWELL_WIDE_LINE_AVX2
    if (HasAvx2()) {
        // The row's first pixel to its last: at most this many (the ends rounded outwards).
        const int span = int(2 * w.edgeHalf) + 3;
        const Pixels<true> pixel {bits, stride};
        switch ((span + 7) / 8) {
        case 1:
            WalkSteepAvx2<1>(w, pixel, imageWidth);
            return;
        case 2:
            WalkSteepAvx2<2>(w, pixel, imageWidth);
            return;
        case 3:
            WalkSteepAvx2<3>(w, pixel, imageWidth);
            return;
        default:
            break;
        }
    }
#endif
    (void)imageWidth;
    WalkPlainly(w, Pixels<true> {bits, stride});
}
