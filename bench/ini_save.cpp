// Saving a map file of N objects the way the editor does: per object a section objN
// with pos, dir, type and three properties, each a separate write to the file.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "platform/Convert.h"
#include "platform/IniFile.h"

namespace {

std::string BenchFile() {
    static const std::string name =
        (std::filesystem::temp_directory_path() / ("ini_save_" + std::to_string(::getpid()) + ".vnx"))
            .string();
    return name;
}

std::string Coord(float v) {
    std::string s = vcl::FloatToStrFixed(v, 5, 2, ',');
    if (auto p = s.find(','); p != std::string::npos) s[p] = '.';
    return s;
}

// `shift` moves every object, so a re-save changes every position.
void SaveMap(const std::string& file, int objects, float shift) {
    vcl::ScopedFormatSettings comma(',');
    vcl::TIniFile ini(file);
    for (int i = 0; i < objects; ++i) {
        const std::string section = "obj" + std::to_string(i);
        const float x = float(i % 800) - 400.0f + shift, y = float(i / 800) * 3.7f - 200.0f;
        ini.WriteString(section, "pos", Coord(x) + ";" + Coord(y));
        ini.WriteFloat(section, "dir", double(float(i % 20) / 10.0f + 0.05f));
        ini.WriteString(section, "type", i % 3 ? "tree_pine" : "bot_walker");
        ini.WriteString(section, "hp", std::to_string(100 + i % 50));
        ini.WriteString(section, "name", "obiekt nr " + std::to_string(i));
        ini.WriteString(section, "team", std::to_string(i % 4));
    }
}

void BM_SaveFreshFile(benchmark::State& state) {
    const int objects = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(BenchFile().c_str());
        state.ResumeTiming();
        SaveMap(BenchFile(), objects, 0);
    }
    state.counters["keys"] = objects * 6.0;
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_SaveFreshFile)->Arg(10000)->Unit(benchmark::kMillisecond);

// Saving the same map again over its own file: every write finds its value unchanged.
void BM_ResaveUnchanged(benchmark::State& state) {
    const int objects = int(state.range(0));
    std::remove(BenchFile().c_str());
    SaveMap(BenchFile(), objects, 0);
    for (auto _ : state) SaveMap(BenchFile(), objects, 0);
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_ResaveUnchanged)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every position changes (same length): values are replaced in place.
void BM_ResaveMovedSameLength(benchmark::State& state) {
    const int objects = int(state.range(0));
    int round = 0;
    std::remove(BenchFile().c_str());
    SaveMap(BenchFile(), objects, 0);
    for (auto _ : state) SaveMap(BenchFile(), objects, (++round % 2) ? 0.25f : 0.0f);
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_ResaveMovedSameLength)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every value changes its length: the rest of the file is rewritten after each write,
// so this grows with the square of the map size.
void BM_ResaveLengthChanged(benchmark::State& state) {
    const int objects = int(state.range(0));
    int round = 0;
    std::remove(BenchFile().c_str());
    SaveMap(BenchFile(), objects, 0);
    for (auto _ : state) SaveMap(BenchFile(), objects, (++round % 2) ? 1000.0f : 0.0f);
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_ResaveLengthChanged)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
