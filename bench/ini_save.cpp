// Saving a map file of N objects through the editor's save: per object a section objN
// with pos, dir, type and three properties.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "editor/core/formats/MapFile.h"
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

namespace {

std::string BenchFile() {
    static const std::string name = (std::filesystem::temp_directory_path() /
                                     ("ini_save_" + std::to_string(::getpid()) + ".vnx"))
                                        .string();
    return name;
}

struct Cats {
    TCCat tree, bot;
    Cats() {
        tree.Name = "tree_pine";
        bot.Name = "bot_walker";
    }
};

// `shift` moves every object, so a re-save changes every position.
TMapDocument Map(int objects, float shift) {
    static Cats cats;
    TMapDocument map;
    for (int i = 0; i < objects; ++i) {
        TCObject& o = map.Append();
        o.Cat = i % 3 ? &cats.tree : &cats.bot;
        o.Pos = {float(i % 800) - 400.0f + shift, float(i / 800) * 3.7f - 200.0f};
        o.Dir = float(i % 20) / 10.0f + 0.05f;
        o.Props->SetProp("hp", std::to_string(100 + i % 50));
        o.Props->SetProp("name", "obiekt nr " + std::to_string(i));
        o.Props->SetProp("team", std::to_string(i % 4));
    }
    return map;
}

double Millis(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// The median of three fresh saves of the map into a file that does not exist.
double FreshSaveMillis(const TMapDocument& map) {
    double t[3];
    for (double& v : t) {
        std::remove(BenchFile().c_str());
        const auto start = std::chrono::steady_clock::now();
        SaveMapFile(BenchFile(), map);
        v = Millis(start);
    }
    std::sort(t, t + 3);
    return t[1];
}

// Runs `resave` per iteration over a file that holds `first`, and reports the fresh
// save of `first` beside it: fresh_ms, and x_fresh = one re-save / one fresh save.
template <class Resave>
void AgainstFreshSave(benchmark::State& state, const TMapDocument& first, Resave resave) {
    vcl::ScopedFormatSettings comma(',');
    const double fresh = FreshSaveMillis(first);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        resave();
        total += Millis(start);
    }
    state.counters["fresh_ms"] = fresh;
    state.counters["x_fresh"] = total / double(state.iterations()) / fresh;
    std::remove(BenchFile().c_str());
}

void BM_SaveFreshFile(benchmark::State& state) {
    vcl::ScopedFormatSettings comma(',');
    const TMapDocument map = Map(int(state.range(0)), 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(BenchFile().c_str());
        state.ResumeTiming();
        SaveMapFile(BenchFile(), map);
    }
    state.counters["keys"] = double(state.range(0)) * 6.0;
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_SaveFreshFile)->Arg(10000)->Unit(benchmark::kMillisecond);

// Saving the same map again over its own file: every write finds its value unchanged.
void BM_ResaveUnchanged(benchmark::State& state) {
    const TMapDocument map = Map(int(state.range(0)), 0);
    AgainstFreshSave(state, map, [&] { SaveMapFile(BenchFile(), map); });
}
BENCHMARK(BM_ResaveUnchanged)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every position changes (same length): values are replaced in place.
void BM_ResaveMovedSameLength(benchmark::State& state) {
    const TMapDocument a = Map(int(state.range(0)), 0), b = Map(int(state.range(0)), 0.25f);
    int round = 0;
    AgainstFreshSave(state, a, [&] { SaveMapFile(BenchFile(), ++round % 2 ? b : a); });
}
BENCHMARK(BM_ResaveMovedSameLength)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every value changes its length: the file is rewritten once per save, so the time
// grows with the map, as the fresh save does.
void BM_ResaveLengthChanged(benchmark::State& state) {
    const TMapDocument a = Map(int(state.range(0)), 0), b = Map(int(state.range(0)), 1000.0f);
    int round = 0;
    AgainstFreshSave(state, a, [&] { SaveMapFile(BenchFile(), ++round % 2 ? b : a); });
}
BENCHMARK(BM_ResaveLengthChanged)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
