// The floors the in-process figures are judged against: what the machine takes for the least
// version of each kind of work. Each runs alone here; figures that can, measure theirs again
// beside every iteration of their own, so both meet the same load.
#include "BenchFloors.h"
#include "BenchMain.h"
#include "BenchSeasons.h"
#include "floors/FloorPdf.h"
#include "floors/FloorWindow.h"
#include "season/TeamFile.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

bool ReadBytesPlainly(const QByteArray &path, std::vector<char> &buffer)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {
    };
    bool read = ::fstat(fd, &info) == 0;
    buffer.resize(read ? std::size_t(info.st_size) : 0);
    for (std::size_t done = 0; read && done < buffer.size();) {
        const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
        read = n > 0;
        done += read ? std::size_t(n) : 0;
    }
    ::close(fd);
    return read;
}

bool WriteBytesPlainly(const QByteArray &path, const QByteArray &bytes)
{
    const QByteArray temporary = path + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool written = true;
    for (qsizetype done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        written = n > 0;
        done += written ? n : 0;
    }
    written = written && ::fdatasync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.constData(), path.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

double ShowFloorWindowOnce()
{
    const auto start = std::chrono::steady_clock::now();
    QMainWindow window;
    BuildFloorWindow(window);
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(&window);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

// Every pixel of the screen's image set once, as a full paint's clearing does.
void FloorFillScreen(benchmark::State &state)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    bool light = true;
    for (auto _ : state) {
        painter.fillRect(image.rect(), light ? QColor(255, 255, 255) : QColor(0, 0, 128));
        light = !light;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloorFillScreen)->Unit(benchmark::kMicrosecond);

void FloorReadFileBytes(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FULL.fyt"));
    SaveTeamFileAtomic(path, FullSeason());
    std::vector<char> buffer;
    for (auto _ : state) {
        if (!ReadBytesPlainly(path.toLocal8Bit(), buffer)) {
            state.SkipWithError("the file could not be read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(FloorReadFileBytes)->Unit(benchmark::kMicrosecond);

void FloorWriteFileBytes(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("FULL.fyt")).toLocal8Bit();
    const QByteArray bytes = WriteTeamFileBytes(FullSeason());
    for (auto _ : state) {
        if (!WriteBytesPlainly(path, bytes)) {
            state.SkipWithError("the file could not be written");
            break;
        }
    }
}
BENCHMARK(FloorWriteFileBytes)->Unit(benchmark::kMicrosecond);

void FloorPdfOnePage(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        if (!WriteFloorPdf(path)) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(FloorPdfOnePage)->Unit(benchmark::kMillisecond);

void FloorWindowStartup(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(ShowFloorWindowOnce());
}
BENCHMARK(FloorWindowStartup)->UseManualTime()->Unit(benchmark::kMillisecond);

const bool registered = [] {
    AddFloor(FillFloor, "filling the 1920 x 1080 screen image once, alone");
    AddFloor(PaintFillFloor, "filling the screen image once, beside each paint, in the cache as the paint finds it");
    AddFloor(ReadFloor, "reading the team file's bytes by plain system calls, beside each read");
    AddFloor(WriteFloor, "writing the same bytes by plain system calls (fdatasync, rename), beside each");
    AddFloor(PdfFloor, "QPdfWriter writing one page of one line to a file, beside each printout");
    AddFloor(WindowFloor, "a window with a menu bar and a toolbar made, shown and painted, beside each");
    return true;
}();

} // namespace
