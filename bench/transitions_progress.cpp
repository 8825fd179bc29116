// Fesk: a run through the main window, both windows shown offscreen, against the same
// run without a window; the progress updates (bar, estimate, repaint of the rows just
// mixed, pending messages) may add at most half.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include "bench/BenchApp.h"
#include "platform/gui/Application.h"
#include "transitions/core/Sheet.h"
#include "transitions/forms/Unit1.h"
#include "transitions/forms/Unit2.h"

namespace {

using Clock = std::chrono::steady_clock;

using benchapp::App;

void BM_WindowRunVsPlainRun(benchmark::State& state) {
    App();
    const int side = int(state.range(0)), n = 4 * side;
    auto form1 = std::make_unique<fesk::TForm1>(vcl::QtDialogs());
    form1->Form2 = new fesk::TForm2(vcl::QtDialogs(), form1.get());
    form1->Source1->Bitmap() = QImage(side, side, QImage::Format_RGB32);
    form1->Source1->Bitmap().fill(qRgb(10, 200, 30));
    form1->Source2->Bitmap() = QImage(side, side, QImage::Format_RGB32);
    form1->Source2->Bitmap().fill(qRgb(200, 180, 100));
    QImage mask(n, n, QImage::Format_Grayscale8);
    for (int y = 0; y < n; ++y) memset(mask.scanLine(y), y & 255, size_t(n));
    form1->EffectImg->Bitmap() = mask;
    form1->SourceSize->setText(QString::number(side));
    form1->show();
    form1->Button4Click(); // sizes the output and fills the kept buffers
    QImage out;
    fesk::RunSheet(side, form1->Source1->Picture(), form1->Source2->Picture(), mask, out);
    double window = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        fesk::RunSheet(side, form1->Source1->Picture(), form1->Source2->Picture(), mask, out);
        const auto t1 = Clock::now();
        form1->Button4Click();
        const auto t2 = Clock::now();
        plain += std::chrono::duration<double>(t1 - t0).count();
        window += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["plain_ms"] = 1e3 * plain / static_cast<double>(state.iterations());
    state.counters["window_ms"] = 1e3 * window / static_cast<double>(state.iterations());
    state.counters["added"] = window / plain - 1; // bound 0.5
}
BENCHMARK(BM_WindowRunVsPlainRun)
    ->Arg(128)
    ->Arg(512)
    ->Arg(2048)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
