#include "exchange/SharePictures.h"

#include <png.h>
#include <vector>

// Qt's own PNG writer lets libpng try every row filter on every row: some 50 ms for one
// 1920 x 1080 screen even without compression. A screen is flat colour row after row, so the
// "up" filter alone (a row as its difference from the one above) with the fastest compression
// gives a file as small in a third of the time.
namespace {

void WriteBytes(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(size));
}

void FlushBytes(png_structp) { }

[[noreturn]] void Fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) { }

// A failure inside libpng jumps back here, so this frame holds nothing to destroy.
bool Encode(png_structp png, png_infop info, int width, int height, png_bytepp rows, QByteArray *out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, WriteBytes, FlushBytes);
    png_set_IHDR(png,
                 info,
                 png_uint_32(width),
                 png_uint_32(height),
                 8,
                 PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // 96 dots per inch, the screens' resolution.
    png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray PngBytes(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<png_bytep> rows(std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[std::size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));

    QByteArray out;
    out.reserve(1 << 18);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    const bool written = info && Encode(png, info, rgb.width(), rgb.height(), rows.data(), &out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written ? out : QByteArray();
}
