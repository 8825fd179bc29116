// Scene-file lines: scanner throughput, a 100,000-line import (log text, captions and
// the final redraw included) and the export of 100,000 objects into the output window's text.
#include <benchmark/benchmark.h>
#include "editor/core/model/EditorState.h"
#include <QDir>
#include <QGuiApplication>
#include <QFont>
#include <cstdio>
#include "editor/core/process/LogText.h"
#include "editor/core/view/MapRenderer.h"
#include "editor/core/view/MemoFace.h"
#include "editor/core/view/MemoText.h"
#include "tests/support/WholeMapBitmap.h"
#include "editor/core/formats/SceneExport.h"
#include "editor/core/formats/SceneImport.h"
#include "editor/core/formats/SceneScanner.h"
#include "platform/TextFile.h"

using namespace orvan;

namespace {

// Creates one offscreen QGuiApplication if none exists and never deletes it. argc, argv and the
// name are static because Qt keeps using them for the application's whole life. The platform
// variable is set first because Qt picks the platform at construction.
void EnsureGuiApp() {
    static int argc = 1;
    static char name[] = "bench_scene_io";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// For i = 1234 this gives pos=34.25;-288.50 and type=TitaniumOre, since 1234 % 3 = 1; multiples of
// 3 get Tree. desc ends in the index, so every line differs.
std::string SampleParams(int i) {
    return "pos=" + std::to_string(i % 800 - 400) + ".25;" + std::to_string(i % 611 - 300) +
           ".50 dir=1.25 type=" + (i % 3 ? "TitaniumOre" : "Tree") +
           " power=12 desc=\"stara wieza " + std::to_string(i) + "\" team=2";
}

// The two names match the types SampleParams writes. SampleObjects needs at least two categories
// here.
std::unique_ptr<TCatsList> SampleCats() {
    auto cats = std::make_unique<TCatsList>();
    for (const char* n : {"TitaniumOre", "Tree"}) {
        auto c = std::make_unique<TCCat>();
        c->Name = n;
        c->Kind = 2;
        c->Radius = 3;
        cats->Add(std::move(c));
    }
    return cats;
}

void BM_ScanParams(benchmark::State& state) {
    // The texts are built before timing. bytes holds their total length, so SetBytesProcessed can
    // report throughput.
    std::vector<std::string> texts;
    size_t bytes = 0;
    for (int i = 0; i < 10000; ++i) {
        texts.push_back(SampleParams(i));
        bytes += texts.back().size();
    }
    // Summing value lengths gives the callback an effect, and DoNotOptimize keeps that effect
    // alive.
    size_t values = 0;
    for (auto _ : state) {
        for (const std::string& t : texts)
            ScanSceneParams(t,
                            [&](const std::string&, const std::string& v) { values += v.size(); });
    }
    benchmark::DoNotOptimize(values);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ScanParams)->Unit(benchmark::kMillisecond);

// Builds the log entry text and keeps the caption, as the log window would.
struct FormattingHost : ISceneImportHost {
    std::string caption;
    std::string log;
    // caption always takes the latest message. The log grows by a newline, a stamp and the message
    // only when toLog is set.
    void Log(const std::string& m, bool toLog) override {
        caption = m;
        if (toLog) {
            log += '\n';
            log += LogStamp(QTime::currentTime());
            log += m;
        }
    }
    void ResetWorkingDir() override {}
};

// The file is written once before timing and removed afterwards. Each pass imports into a new
// document and host, so objects never pile up. Each pass then allocates a fresh box of the view's
// size and draws it with nothing selected.
void BM_Import100k(benchmark::State& state) {
    EnsureGuiApp();
    const std::string file = QDir::tempPath().toStdString() + "/bench_scene_io_import.txt";
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i) lines.push_back("CreateObject " + SampleParams(i));
    vcl::SaveLines(file, lines);
    auto cats = SampleCats();
    TViewState view;
    view.ViewX1 = -400, view.ViewY1 = -400, view.ViewX2 = 400, view.ViewY2 = 400;
    QImage relief(161, 161, QImage::Format_RGB32);
    relief.fill(Qt::darkGreen);
    for (auto _ : state) {
        TMapDocument doc;
        FormattingHost host;
        ImportSceneFile(file, doc, *cats, host);
        QImage box(MapBoxSize(view), QImage::Format_RGB32);
        DrawBackground(view, box, &relief);
        DrawObjects(view, box, doc.Objects(), nullptr);
        benchmark::DoNotOptimize(box.bits());
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_Import100k)->Unit(benchmark::kMillisecond);

TMapDocument SampleObjects(const TCatsList& cats) {
    TMapDocument objects;
    for (int i = 0; i < 100000; ++i) {
        TCObject& o = objects.Append();
        // Alternates between the first two categories, so even i gets TitaniumOre and odd i gets
        // Tree.
        o.Cat = cats.Items(i % 2);
        o.Pos = {static_cast<float>(i % 800 - 400), static_cast<float>(i % 611 - 300)};
        o.Dir = 0.5f;
        o.Props->SetProp("power", "12");
        o.Props->SetProp("desc", "stara wieza");
    }
    return objects;
}

void BM_Export100kLines(benchmark::State& state) {
    auto cats = SampleCats();
    TQuotedProps quoted;
    // desc is the only name in the quoted set; it is also the one property here whose value holds
    // a space.
    quoted.Add("desc");
    const TMapDocument objects = SampleObjects(*cats);
    for (auto _ : state) benchmark::DoNotOptimize(ExportSceneLines(objects, &quoted));
}
BENCHMARK(BM_Export100kLines)->Unit(benchmark::kMillisecond);

// The form's part too: the lines set into the memo's text at once, measured in the
// memo's face as the window does it.
void BM_Export100kIntoDocument(benchmark::State& state) {
    EnsureGuiApp();
    auto cats = SampleCats();
    TQuotedProps quoted;
    quoted.Add("desc");
    const TMapDocument objects = SampleObjects(*cats);
    TMemoText memo;
    memo.SetAdvances(MemoFaceAdvances(MemoFace(QFont())));
    for (auto _ : state) {
        // Each pass replaces the memo's whole text with newly exported lines. The advances come
        // from the default font's face and are set once before the loop.
        memo.SetLines(ExportSceneLines(objects, &quoted));
        benchmark::DoNotOptimize(memo.WidestLine());
    }
    // Read once after the last pass.
    state.counters["lines"] = static_cast<double>(memo.LineCount());
}
BENCHMARK(BM_Export100kIntoDocument)->Unit(benchmark::kMillisecond);

} // namespace
