// Fesk: memory of one run of S = 2048.
#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <sys/resource.h>
#include "platform/Picture.h"
#include "platform/PictureMemory.h"
#include "transitions/core/Sheet.h"
#include "tests/support/PictureMemoryProbe.h"

namespace {

QImage Ground(int side, int seed) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(qRgb(seed * 40, 200 - seed * 30, 90));
    return image;
}

double Mb(double bytes) { return bytes / (1 << 20); }

// Memory of a run of S = 2048: pictures mapped at the peak against four N by N
// pictures (three at 24 bits, the mask at 8), and the process's peak growth.
void BM_RunMemory(benchmark::State& state) {
    const int side = int(state.range(0)), n = 4 * side;
    vcl::picture::ReleaseSparePictureMemory();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double budget = Mb(3.0 * 3 * n * n + double(n) * n);
    double peakMb = 0;
    for (auto _ : state) {
        const QImage g1 = Ground(side, 1), g2 = Ground(side, 2);
        QImage mask(n, n, QImage::Format_Grayscale8);
        mask.fill(100);
        QImage out;
        const size_t base = vcl::picture::PictureMemoryMapped();
        vcl::picture::ResetPictureMemoryPeak();
        fesk::RunSheet(side, g1, g2, mask, out);
        peakMb =
            Mb(double(vcl::picture::PictureMemoryPeak() - base)) + Mb(double(mask.sizeInBytes()));
        vcl::picture::ReleaseSparePictureMemory();
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["pictures_MB"] = peakMb;
    state.counters["budget_MB"] = budget;
    state.counters["rss_growth_MB"] = double(after.ru_maxrss - before.ru_maxrss) / 1024;
}
BENCHMARK(BM_RunMemory)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

// From files to file, the mask a 24-bit BMP: the four N by N pictures (the mask at the
// depth it was loaded with, converted in its own memory) and the two grounds, nothing
// more while loading, running or saving.
void BM_FilesRunMemory(benchmark::State& state) {
    const int side = int(state.range(0)), n = 4 * side;
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    vcl::SavePicture(Ground(side, 1), d + "/A.bmp");
    vcl::SavePicture(Ground(side, 2), d + "/B.bmp");
    {
        QImage mask = vcl::picture::NewPicture(n, n, QImage::Format_BGR888);
        mask.fill(qRgb(100, 100, 100));
        vcl::SavePicture(mask, d + "/M.bmp");
    }
    vcl::picture::ReleaseSparePictureMemory();
    const double budget = Mb(4.0 * 3 * n * n + 2.0 * 3 * side * side);
    double peakMb = 0;
    for (auto _ : state) {
        const size_t base = vcl::picture::PictureMemoryMapped();
        vcl::picture::ResetPictureMemoryPeak();
        {
            const QImage a = vcl::LoadPicture(d + "/A.bmp"), b = vcl::LoadPicture(d + "/B.bmp");
            QImage mask = vcl::LoadPicture(d + "/M.bmp"), out;
            fesk::RunSheet(side, a, b, mask, out);
            vcl::SavePicture(out, d + "/out.bmp");
        }
        peakMb = Mb(double(vcl::picture::PictureMemoryPeak() - base));
        vcl::picture::ReleaseSparePictureMemory();
    }
    state.counters["pictures_MB"] = peakMb;
    state.counters["budget_MB"] = budget;
}
BENCHMARK(BM_FilesRunMemory)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
