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
// Every way of working out a pixel below gives it the same value to the last bit, whatever the
// clip: away from the ends a row's place is summed down the rows in whole numbers, exactly, and a
// pixel's coverage is the same few float operations from it, eight pixels at a time or one; the round ends go through a
// square root and, where rounding could tip a coverage over a step, through hypot. (No fused multiply-add: it would
// round differently; none of the targets here enables it.)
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

// How near a step of coverage (in 256ths) the square root may come before hypot decides: far
// more than the few units in the last place the two can differ by.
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
        slope256 = slope * 256;
        reach256f = float(reach * 256);
        slope256f = float(slope256);
        edgeHalf = reach / slope;
        across = edgeHalf * std::abs(uMinor);
        perRow = dMinor / dMajor;
        alongPerRow = 1 / uMajor;
        // 2^32 of a pixel.
        constexpr double Unit = 4294967296.0;
        edgeStep = std::llround(perRow * Unit);
        edgeAtZero = std::llround((aMinor + (0.5 - aMajor) * perRow - 0.5 - edgeHalf) * Unit);
        edge256f = float(edgeHalf * slope256);
        partScale = float(slope256 / Unit);
        lastLane = int(2 * edgeHalf) + 2;
        farSquared = reach * reach * (1 + 1e-9);
        nearSquared = (reach - 1) * (reach - 1) * (1 - 1e-9);
    }

    // Where the centre line crosses row m, less half a pixel, and how far along the line that is.
    double centreAt(int m) const { return aMinor + (m + 0.5 - aMajor) * perRow - 0.5; }
    double alongAt(int m) const { return (m + 0.5 - aMajor) * alongPerRow; }
    // Away from the ends: the row's distances are across the line alone.
    bool awayFromEnds(double along) const { return along - across >= 0 && along + across <= length; }
    // Where the line's edge crosses row m, in 2^32 of a pixel: its whole part is the row's first
    // pixel that the line may touch. Summed down the rows exactly, from whichever row.
    qint64 edgeAt(int m) const { return edgeAtZero + qint64(m) * edgeStep; }
    static int firstOf(qint64 edge) { return int(edge >> 32); }
    // Where the centre lies from the row's first pixel, in 256ths of coverage.
    float fromFirst(qint64 edge) const { return edge256f + float(qint64(quint32(edge))) * partScale; }

    double aMajor, aMinor, length, reach;
    int majorLow, majorHigh, minorLow, minorHigh;
    QRgb over;
    double uMajor = 0, uMinor = 0, slope = 0, slope256 = 0, edgeHalf = 0, across = 0, perRow = 0, alongPerRow = 0;
    float reach256f = 0, slope256f = 0, edge256f = 0, partScale = 0;
    qint64 edgeStep = 0, edgeAtZero = 0;
    // The last pixel from a row's first that the line may touch.
    int lastLane = 0;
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

// The coverage of the pixel `lane` pixels on from a row's first, `t` its centre from there.
inline int RowCover(const Walk &w, float t, int lane)
{
    const float v = w.reach256f - std::abs(t - float(lane) * w.slope256f);
    return int(std::min(std::max(v, 0.0f), 256.0f));
}

template<bool Steep>
inline void MidRow(const Walk &w, const Pixels<Steep> &pixel, int m)
{
    const qint64 edge = w.edgeAt(m);
    const int first = Walk::firstOf(edge);
    const float t = w.fromFirst(edge);
    const int from = std::max(w.minorLow, first);
    const int to = std::min(w.minorHigh, first + w.lastLane);
    for (int n = from; n <= to; ++n)
        if (const int k = RowCover(w, t, n - first))
            pixel(m, n) = Mixed(pixel(m, n), w.over, k);
}

template<bool Steep>
void WalkPlainly(const Walk &w, const Pixels<Steep> &pixel)
{
    for (int m = w.majorLow; m <= w.majorHigh; ++m) {
        if (w.awayFromEnds(w.alongAt(m)))
            MidRow(w, pixel, m);
        else
            EndRow(w, pixel, m, w.centreAt(m));
    }
}

#ifdef SCOREWELL_WIDE_LINE_AVX2
// A steep line's rows away from its ends, `Chunks` times eight pixels from the row's first, with
// the float operations of RowCover lane by lane. Pixels of the eight beyond the line come out at
// 0 and are written back unchanged. The walk's numbers are copied out first: the stores into the
// image may alias anything, and would have them read again for every row.
template<int Chunks>
__attribute__((target("avx2"))) void WalkSteepAvx2(const Walk &walk, const Pixels<true> &pixel, int imageWidth)
{
    const Walk w = walk;
    uchar *const bits = pixel.bits;
    const qsizetype stride = pixel.stride;
    const __m256 sign = _mm256_set1_ps(-0.0f);
    const __m256 reach256 = _mm256_set1_ps(w.reach256f);
    const __m256 none = _mm256_setzero_ps();
    const __m256 full = _mm256_set1_ps(256);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i belowLow = _mm256_set1_epi32(w.minorLow);
    const __m256i aboveHigh = _mm256_set1_epi32(w.minorHigh);
    const __m256i over16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(w.over)), zero);
    const __m256i full16 = _mm256_set1_epi16(256);
    const __m256i opaque = _mm256_set1_epi32(int(0xff000000u));
    __m256 laneAt[Chunks];
    for (int j = 0; j < Chunks; ++j) {
        const float l = float(8 * j);
        laneAt[j] = _mm256_mul_ps(_mm256_setr_ps(l, l + 1, l + 2, l + 3, l + 4, l + 5, l + 6, l + 7),
                                  _mm256_set1_ps(w.slope256f));
    }

    // Rows in blocks: first every row's coverage, then every row's pixels, so that the long
    // chain of a row's arithmetic overlaps the next rows' rather than waiting on its pixels.
    constexpr int Block = 32;
    // The rows away from the ends: along the line is monotonic down the rows.
    int midFrom = w.majorHigh + 1, midTo = w.majorLow - 1;
    for (int m = w.majorLow; m <= w.majorHigh; ++m)
        if (w.awayFromEnds(w.alongAt(m))) {
            midFrom = m;
            break;
        }
    for (int m = w.majorHigh; m >= midFrom; --m)
        if (w.awayFromEnds(w.alongAt(m))) {
            midTo = m;
            break;
        }
    // Each pixel's 16-bit coverage spread to its four channels as the pixels unpack: pixels 0
    // and 1 of a lane for the low half, 2 and 3 for the high.
    const __m256i spreadLow
            = _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5));
    const __m256i spreadHigh
            = _mm256_broadcastsi128_si256(_mm_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
    int firsts[Block];
    __m256i covers[Block][Chunks];
    for (int top = w.majorLow; top <= w.majorHigh; top += Block) {
        const int rows = std::min(Block, w.majorHigh - top + 1);
        qint64 edge = w.edgeAt(top);
        for (int r = 0; r < rows; ++r, edge += w.edgeStep) {
            const int m = top + r;
            const int first = Walk::firstOf(edge);
            // Near the ends, or reaching past the image's rows: the pixels one by one.
            if (m < midFrom || m > midTo || first < 0 || first + 8 * Chunks > imageWidth) {
                firsts[r] = -1;
                continue;
            }
            firsts[r] = first;
            const __m256 t = _mm256_set1_ps(w.fromFirst(edge));
            // Nothing outside the bounds, as a clip cuts the row.
            const bool cut = first < w.minorLow || first + 8 * Chunks - 1 > w.minorHigh;
            for (int j = 0; j < Chunks; ++j) {
                const __m256 v = _mm256_sub_ps(reach256, _mm256_andnot_ps(sign, _mm256_sub_ps(t, laneAt[j])));
                __m256i k = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, none), full));
                if (cut) {
                    const __m256i n = _mm256_add_epi32(_mm256_set1_epi32(first + 8 * j), lanes);
                    k = _mm256_andnot_si256(_mm256_or_si256(_mm256_cmpgt_epi32(belowLow, n),
                                                            _mm256_cmpgt_epi32(n, aboveHigh)),
                                            k);
                }
                covers[r][j] = k;
            }
        }
        for (int r = 0; r < rows; ++r) {
            const int m = top + r;
            if (firsts[r] < 0) {
                if (w.awayFromEnds(w.alongAt(m)))
                    MidRow(w, pixel, m);
                else
                    EndRow(w, pixel, m, w.centreAt(m));
                continue;
            }
            auto *row = reinterpret_cast<QRgb *>(bits + m * stride) + firsts[r];
            for (int j = 0; j < Chunks; ++j) {
                const __m256i k = covers[r][j];
                auto *at = reinterpret_cast<__m256i *>(row + 8 * qsizetype(j));
                const __m256i under = _mm256_loadu_si256(at);
                const __m256i kLow = _mm256_shuffle_epi8(k, spreadLow);
                const __m256i kHigh = _mm256_shuffle_epi8(k, spreadHigh);
                // under + ((over - under) * k >> 8) is (under * (256 - k) + over * k) >> 8, all in 16 bits.
                const __m256i low
                        = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero),
                                                                                _mm256_sub_epi16(full16, kLow)),
                                                             _mm256_mullo_epi16(over16, kLow)),
                                            8);
                const __m256i high
                        = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero),
                                                                                _mm256_sub_epi16(full16, kHigh)),
                                                             _mm256_mullo_epi16(over16, kHigh)),
                                            8);
                const __m256i mixed = _mm256_or_si256(_mm256_packus_epi16(low, high), opaque);
                _mm256_storeu_si256(at, _mm256_blendv_epi8(under, mixed, _mm256_cmpgt_epi32(k, zero)));
            }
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
