// Fesk: memory of one run of S = 2048 in a fresh process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include "transitions/core/PictureBuffers.h"
#include "transitions/core/Sheet.h"

namespace {

QImage Ground(int side, int seed) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(qRgb(seed * 40, 200 - seed * 30, 90));
    return image;
}

// Memory of a run of S = 2048: pictures mapped at the peak against four N by N
// pictures (three at 24 bits, the mask at 8), and the process's peak growth.
void BM_RunMemory(benchmark::State& state) {
    const int side = int(state.range(0)), n = 4 * side;
    fesk::ReleaseSpareBuffers();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const double budget = (3.0 * 3 * n * n + double(n) * n) / (1 << 20);
    double peakMb = 0;
    for (auto _ : state) {
        const QImage g1 = Ground(side, 1), g2 = Ground(side, 2);
        QImage mask(n, n, QImage::Format_Grayscale8);
        mask.fill(100);
        QImage out;
        const size_t base = fesk::PictureBytesInUse();
        fesk::RunSheet(side, g1, g2, mask, out);
        peakMb = double(fesk::PictureBytesPeak() - base) / (1 << 20) + double(mask.sizeInBytes()) / (1 << 20);
        fesk::ReleaseSpareBuffers();
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    state.counters["pictures_MB"] = peakMb;
    state.counters["budget_MB"] = budget;
    state.counters["rss_growth_MB"] = double(after.ru_maxrss - before.ru_maxrss) / 1024;
}
BENCHMARK(BM_RunMemory)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
