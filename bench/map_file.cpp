// Saving and opening a map of 10,000 objects with three properties each.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <cstdio>
#include "editor/core/formats/MapFile.h"
#include "platform/Picture.h"
#include "tests/support/PictureBytes.h"

using namespace orvan;

namespace {

// Built once through TheSample: a category list, 10,000 objects that point into it, and a scratch
// directory under the system temp path holding data/defmap.bmp.
struct Sample {
    // Declared before objects, so it is destroyed after them; each object's Cat is a raw pointer
    // to an item that this list owns.
    std::unique_ptr<TCatsList> cats = std::make_unique<TCatsList>();
    TMapDocument objects;
    std::string dir = QDir::tempPath().toStdString() + "/bench_map_file";

    Sample() {
        QDir().mkpath(QString::fromStdString(dir + "/data"));
        QImage relief(161, 161, QImage::Format_RGB32);
        relief.fill(Qt::darkGreen);
        const std::string bmp = picturebytes::EncodeBmp24(relief);
        QFile f(QString::fromStdString(dir + "/data/defmap.bmp"));
        f.open(QIODevice::WriteOnly);
        f.write(bmp.data(), static_cast<qint64>(bmp.size()));
        f.close();
        auto c = std::make_unique<TCCat>();
        c->Name = "TitaniumOre";
        TCCat* cat = cats->Add(std::move(c));
        for (int i = 0; i < 10000; ++i) {
            TCObject& o = objects.Append();
            o.Cat = cat;
            // For i = 1234: x = 1234 % 800 - 400 + 0.25 = 34.25, and y = 1234 % 611 - 300 = -288.
            o.Pos = {static_cast<float>(i % 800 - 400) + 0.25f, static_cast<float>(i % 611 - 300)};
            // Cycles through 0.0, 0.1, ... 1.9, repeating every 20 objects.
            o.Dir = 0.1f * static_cast<float>(i % 20);
            o.Props->SetProp("power", std::to_string(i));
            o.Props->SetProp("team", "2");
            o.Props->SetProp("desc", "stara wieza");
        }
    }
    std::string File() const { return dir + "/map.vnx"; }
};

Sample& TheSample() {
    // Built on the first call, which comes before either timed loop, and shared by both
    // benchmarks.
    static Sample s;
    return s;
}

void BM_SaveMap10k(benchmark::State& state) {
    Sample& s = TheSample();
    for (auto _ : state) {
        // Deleting first makes every timed pass write a new file; when there is nothing to delete,
        // the failed remove is ignored.
        std::remove(s.File().c_str());
        SaveMapFile(s.File(), s.objects);
    }
}
BENCHMARK(BM_SaveMap10k)->Unit(benchmark::kMillisecond);

void BM_OpenMap10k(benchmark::State& state) {
    Sample& s = TheSample();
    // One untimed save gives the loop a file to open. The working directory is dir only while the
    // loop runs.
    std::remove(s.File().c_str());
    SaveMapFile(s.File(), s.objects);
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(s.dir));
    for (auto _ : state) {
        TMapDocument doc;
        OpenMapFile(s.File(), doc, *s.cats);
        if (doc.Objects().size() != 10000) state.SkipWithError("wrong object count");
    }
    QDir::setCurrent(saved);
}
BENCHMARK(BM_OpenMap10k)->Unit(benchmark::kMillisecond);

} // namespace
