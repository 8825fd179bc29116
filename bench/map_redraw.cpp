// Redraw of a crowded map in the default view, and the nearest-object search.
#include <benchmark/benchmark.h>
#include <random>
#include "editor/EditorState.h"
#include "editor/MapRenderer.h"
#include "editor/MapTools.h"

namespace {
struct Crowd {
    std::vector<std::unique_ptr<TCCat>> cats;
    QImage relief{161, 161, QImage::Format_RGB32};
    explicit Crowd(int n) {
        ResetEditorState();
        Objects = std::make_unique<TObjectList>();
        ViewX1 = -400; ViewY1 = -400; ViewX2 = 400; ViewY2 = 400;
        Scale = 1.0;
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
            auto o = std::make_unique<TCObject>();
            o->Cat = cats[i % cats.size()].get();
            o->Pos = {pos(rng), pos(rng)};
            o->Dir = dir(rng);
            o->Props = std::make_unique<TPropsList>();
            Objects->push_back(std::move(o));
        }
        Selected = (*Objects)[n / 2].get();
    }
    ~Crowd() { ResetEditorState(); }
};
}  // namespace

static void BM_RedrawDefaultView(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    QImage box(MapBoxSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        DrawBackground(box, &crowd.relief);
        DrawObjects(box, *Objects, Selected);
        benchmark::DoNotOptimize(box.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RedrawDefaultView)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_NearestSearch(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FindNearest(*Objects, {12.5f, -7.25f}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NearestSearch)->Arg(100000)->Unit(benchmark::kMillisecond);
