// Fesk: the mix core and the whole run (no window) against streaming the same bytes.
#include <benchmark/benchmark.h>
#include <chrono>
#include <immintrin.h>
#include "platform/PictureMemory.h"
#include "transitions/core/Mix.h"
#include "transitions/core/Sheet.h"
#include "tests/support/PictureMemoryProbe.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the time from a to b in seconds, as a double.
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Every byte, row padding included, is x * 31 + y * 7 + seed cut to 8 bits. For example, x = 10, y
// = 2 and seed = 1 give 325, which is stored as 69. Different seeds keep the pictures apart.
QImage Filled(int n, QImage::Format format, int seed) {
    QImage image = vcl::picture::NewPicture(n, n, format);
    for (int y = 0; y < n; ++y) {
        uchar* row = image.scanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x) row[x] = uchar(x * 31 + y * 7 + seed);
    }
    return image;
}

// Reference: read A, B and M, write O, at full vector width and nothing else.
__attribute__((target("avx2"))) void StreamRows(const QImage& a, const QImage& b, const QImage& m,
                                                QImage& o, int n) {
    // Mask loads are OR-ed into sink and passed to DoNotOptimize, so they count as reads without
    // being written anywhere.
    __m256i sink = _mm256_setzero_si256();
    for (int y = 0; y < n; ++y) {
        const auto* ar = reinterpret_cast<const __m256i*>(a.constScanLine(y));
        const auto* br = reinterpret_cast<const __m256i*>(b.constScanLine(y));
        const auto* mr = reinterpret_cast<const __m256i*>(m.constScanLine(y));
        auto* orow = reinterpret_cast<__m256i*>(o.scanLine(y));
        // A BGR888 row of n pixels is 3n bytes. For n = 512 that is 1536 bytes, or 48 stores of 32
        // bytes. A mask row is n bytes, read in n / 32 loads.
        const int vectors = 3 * n / 32;
        for (int i = 0; i < vectors; ++i)
            _mm256_storeu_si256(
                orow + i, _mm256_or_si256(_mm256_loadu_si256(ar + i), _mm256_loadu_si256(br + i)));
        for (int i = 0; i < n / 32; ++i) sink = _mm256_or_si256(sink, _mm256_loadu_si256(mr + i));
    }
    benchmark::DoNotOptimize(sink);
}

// Reference for the tiling: writing both work pictures from a small source.
__attribute__((target("avx2"))) void StreamWrite(QImage& dst) {
    // One constant byte fills every whole 32-byte block of each row. Any bytes past the last whole
    // block of bytesPerLine stay unwritten.
    const __m256i v = _mm256_set1_epi8(0x5A);
    for (int y = 0; y < dst.height(); ++y) {
        auto* row = reinterpret_cast<__m256i*>(dst.scanLine(y));
        for (qsizetype i = 0; i < dst.bytesPerLine() / 32; ++i) _mm256_storeu_si256(row + i, v);
    }
}

void BM_MixVsStream(benchmark::State& state) {
    // The argument is the side, and each picture is four times that: 2048 gives 8192 by 8192.
    const int n = 4 * int(state.range(0));
    const QImage a = Filled(n, QImage::Format_BGR888, 1), b = Filled(n, QImage::Format_BGR888, 2);
    const QImage m = Filled(n, QImage::Format_Grayscale8, 3);
    QImage o = Filled(n, QImage::Format_BGR888, 4);
    double mix = 0, stream = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        StreamRows(a, b, m, o, n);
        const auto t1 = Clock::now();
        fesk::MixSheet(a, b, m, o, n);
        const auto t2 = Clock::now();
        stream += Seconds(t0, t1), mix += Seconds(t1, t2);
        // Only the mix is reported as the iteration time. The stream pass runs first on the same
        // buffers and is summed separately.
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.counters["stream_ms"] = 1e3 * stream / static_cast<double>(state.iterations());
    state.counters["mix_ms"] = 1e3 * mix / static_cast<double>(state.iterations());
    state.counters["ratio"] = mix / stream; // bound 1.25
}
BENCHMARK(BM_MixVsStream)
    ->Arg(128)
    ->Arg(512)
    ->Arg(2048)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The run without a window: tiling, conversions and mix. "cold" frees the kept buffers
// first, so each run maps its work pictures anew (first touches included).
void RunVsStream(benchmark::State& state, bool cold) {
    const int side = int(state.range(0)), n = 4 * side;
    const QImage g1 = Filled(side, QImage::Format_RGB32, 5),
                 g2 = Filled(side, QImage::Format_RGB32, 6);
    QImage mask = Filled(n, QImage::Format_Indexed8, 7);
    // Filled puts every byte value from 0 to 255 into the mask, so a full 256-entry colour table
    // covers every index.
    mask.setColorCount(256);
    QImage out, w1 = Filled(n, QImage::Format_BGR888, 8), w2 = Filled(n, QImage::Format_BGR888, 9);
    // This run is untimed, so out already holds a picture before StreamRows writes rows into it.
    fesk::RunSheet(side, g1, g2, mask, out);
    double run = 0, stream = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The stream reference writes both work pictures, then reads them with the mask into out.
        StreamWrite(w1);
        StreamWrite(w2);
        StreamRows(w1, w2, mask, out, n);
        const auto t1 = Clock::now();
        // Freeing falls between t1 and t2, so it is counted in neither the stream time nor the run
        // time.
        if (cold) vcl::picture::ReleaseSparePictureMemory();
        const auto t2 = Clock::now();
        fesk::RunSheet(side, g1, g2, mask, out);
        const auto t3 = Clock::now();
        stream += Seconds(t0, t1), run += Seconds(t2, t3);
        state.SetIterationTime(Seconds(t2, t3));
    }
    state.counters["stream_ms"] = 1e3 * stream / static_cast<double>(state.iterations());
    state.counters["run_ms"] = 1e3 * run / static_cast<double>(state.iterations());
    state.counters["ratio"] = run / stream; // bound 2
}
// Both benchmarks share one body and differ only in whether spare picture memory is freed before
// each timed run.
void BM_RunVsStream(benchmark::State& state) { RunVsStream(state, false); }
void BM_ColdRunVsStream(benchmark::State& state) { RunVsStream(state, true); }
BENCHMARK(BM_RunVsStream)
    ->Arg(128)
    ->Arg(512)
    ->Arg(2048)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdRunVsStream)
    ->Arg(128)
    ->Arg(512)
    ->Arg(2048)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
