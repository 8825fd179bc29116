// Fesk from files to file: load the two grounds and the mask (BMP), run, save the sheet
// as BMP. bench/compare_imagemagick.sh points it at its files (FESK_BENCH_DIR,
// FESK_BENCH_S) and compares it with ImageMagick's one-command pipeline.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include "platform/Picture.h"
#include "transitions/core/Sheet.h"

namespace {

void BM_FilesToSheet(benchmark::State& state) {
    const char* dir = std::getenv("FESK_BENCH_DIR");
    const char* side = std::getenv("FESK_BENCH_S");
    if (!dir || !side) {
        state.SkipWithError("set FESK_BENCH_DIR and FESK_BENCH_S (bench/compare_imagemagick.sh does)");
        return;
    }
    const std::string d = dir;
    QImage out;
    for (auto _ : state) {
        const QImage a = vcl::LoadPicture(d + "/A.bmp"), b = vcl::LoadPicture(d + "/B.bmp");
        QImage mask = vcl::LoadPicture(d + "/M.bmp");
        fesk::CheckRun(std::atoi(side), mask);
        fesk::RunSheet(std::atoi(side), b, a, mask, out);
        vcl::SavePicture(out, d + "/fesk_out.bmp");
    }
}
BENCHMARK(BM_FilesToSheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
