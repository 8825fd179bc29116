// Fesk from files to file: load the two grounds and the mask (BMP), run, save the sheet
// as BMP. bench/compare_imagemagick.sh points it at its files (FESK_BENCH_DIR,
// FESK_BENCH_S) and compares it with ImageMagick's one-command pipeline, in which A is
// laid over B where the mask is white: here A is the first ground, weighed by the mask.
// The output picture lives on between runs, as the window's does.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include "platform/Picture.h"
#include "transitions/core/Sheet.h"

namespace {

bool Setup(benchmark::State& state, std::string& dir, int& side) {
    const char* d = std::getenv("FESK_BENCH_DIR");
    const char* s = std::getenv("FESK_BENCH_S");
    if (!d || !s) {
        state.SkipWithError(
            "set FESK_BENCH_DIR and FESK_BENCH_S (bench/compare_imagemagick.sh does)");
        return false;
    }
    dir = d, side = std::atoi(s);
    return true;
}

void FilesToSheet(const std::string& d, int side, QImage& out) {
    const QImage a = vcl::LoadPicture(d + "/A.bmp"), b = vcl::LoadPicture(d + "/B.bmp");
    QImage mask = vcl::LoadPicture(d + "/M.bmp");
    fesk::CheckRun(side, mask);
    fesk::RunSheet(side, a, b, mask, out);
    vcl::SavePicture(out, d + "/fesk_out.bmp");
}

// The first run of a fresh process, as each ImageMagick command is: every page of the
// pictures is touched for the first time. Registered first, so it runs first.
void BM_FilesToSheetFirstRun(benchmark::State& state) {
    std::string dir;
    int side = 0;
    if (!Setup(state, dir, side)) return;
    QImage out;
    for (auto _ : state) FilesToSheet(dir, side, out);
}
BENCHMARK(BM_FilesToSheetFirstRun)->Unit(benchmark::kMillisecond)->Iterations(1);

// Further runs in the same program: the pictures' memory is reused.
void BM_FilesToSheet(benchmark::State& state) {
    std::string dir;
    int side = 0;
    if (!Setup(state, dir, side)) return;
    QImage out;
    FilesToSheet(dir, side, out); // not timed: the first run is the benchmark above
    for (auto _ : state) FilesToSheet(dir, side, out);
}
BENCHMARK(BM_FilesToSheet)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
