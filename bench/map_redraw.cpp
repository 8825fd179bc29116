// Redraw of a crowded map in the default view, and the nearest-object search.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <random>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/MapRenderer.h"
#include "tests/support/WholeMapBitmap.h"
#include "editor/core/view/MapScene.h"
#include "editor/core/view/MapTools.h"

using namespace orvan;

namespace {
// n objects of six categories spread over the default view, the middle one selected.
struct Crowd {
    std::vector<std::unique_ptr<TCCat>> cats; // outlives the objects that point to them
    TEditor editor;
    TViewState& view = editor.View;
    TMapDocument& doc = editor.Document;
    QImage relief{161, 161, QImage::Format_RGB32};
    explicit Crowd(int n) {
        doc.Open();
        view.ViewX1 = -400;
        view.ViewY1 = -400;
        view.ViewX2 = 400;
        view.ViewY2 = 400;
        view.Scale = 1.0;
        relief.fill(qRgb(40, 90, 30));
        for (uint8_t k = 0; k < 6; ++k) {
            auto c = std::make_unique<TCCat>();
            c->Name = "cat" + std::to_string(k);
            c->Kind = k;
            c->Radius = 2.0f + k;
            cats.push_back(std::move(c));
        }
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-400, 400), dir(0, 2);
        for (int i = 0; i < n; ++i) {
            TCObject& o = doc.Append();
            o.Cat = cats[i % cats.size()].get();
            o.Pos = {pos(rng), pos(rng)};
            o.Dir = dir(rng);
        }
        doc.Select(doc.Objects()[n / 2].get());
    }
};
} // namespace

static double Millis(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// The median of 51 plain fills of the box: what touching every pixel once costs here.
static double FillMillis(QImage& box) {
    std::vector<double> t;
    for (int i = 0; i < 51; ++i) {
        const auto start = std::chrono::steady_clock::now();
        box.fill(BackgroundColour());
        benchmark::DoNotOptimize(box.constBits());
        t.push_back(Millis(start));
    }
    std::nth_element(t.begin(), t.begin() + 25, t.end());
    return t[25];
}

// Counters: fill_ms, a plain fill of the same box in the same run, and x_fill, one
// redraw in units of that fill.
static void BM_RedrawDefaultView(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    QImage box(MapBoxSize(crowd.view), QImage::Format_RGB32);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DrawBackground(crowd.view, box, &crowd.relief);
        DrawObjects(crowd.view, box, crowd.doc.Objects(), crowd.doc.Selected());
        benchmark::DoNotOptimize(box.constBits());
        total += Millis(start);
    }
    const double fill = FillMillis(box);
    state.counters["fill_ms"] = fill;
    state.counters["x_fill"] = total / double(state.iterations()) / fill;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RedrawDefaultView)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The two halves of a redraw in the window: the scene of the whole map, and the part of
// the box that the scroll box shows at the window's default size (345 by 405 pixels).
static void BM_SceneOfTheMap(benchmark::State& state) {
    Crowd crowd(100000);
    crowd.view.Scale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MakeScene(crowd.view, crowd.doc.Objects(), crowd.doc.Selected(), &crowd.relief));
}
BENCHMARK(BM_SceneOfTheMap)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

static void BM_PartInView(benchmark::State& state) {
    Crowd crowd(100000);
    crowd.view.Scale = static_cast<double>(state.range(0)) / 100.0;
    const TMapScene scene =
        MakeScene(crowd.view, crowd.doc.Objects(), crowd.doc.Selected(), &crowd.relief);
    QImage part(345, 405, QImage::Format_RGB32);
    const QPoint middle(scene.Box.width() / 2 - 172, scene.Box.height() / 2 - 202);
    for (auto _ : state) {
        DrawScenePart(scene, part, middle);
        benchmark::DoNotOptimize(part.constBits());
    }
}
BENCHMARK(BM_PartInView)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

static void BM_NearestSearch(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(crowd.doc.Nearest({12.5f, -7.25f}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NearestSearch)->Arg(100000)->Unit(benchmark::kMillisecond);
