// The start of the editor with a large catalogue: 5,000 categories, 200 property sets,
// a tree of 5,000 items, its log text formatted. Target: well under 2 s.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include "editor/core/model/CTypes.h"
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/formats/EditorStart.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/LogText.h"

using namespace orvan;

namespace {

// With 200 sets, each ApplyFor list names kCats / kSets = 25 categories. Set s names kat(25s)
// through kat(25s+24), so every category is named by exactly one set.
constexpr int kCats = 5000;
constexpr int kSets = 200;

// Keeps the log as the log window would hold it.
class LogTextHost : public TCatalogueHost {
public:
    std::string Log;
    std::string Caption;
    // Caption keeps only the latest message. A log line is added only when toLog is set, and each
    // one is preceded by a newline, so a non-empty Log starts with one.
    void LogMsg(const std::string& m, bool toLog) override {
        Caption = m;
        if (toLog) Log += "\n" + LogStamp(QTime::currentTime()) + m;
    }
    void HideLoading() override {}
    void ShowMessage(const std::string& text) override { Log += text; }
    void ReportError(const std::exception&, const std::string&, const std::string&) override {}
    // No tree is built. Each call counts one node and hands back the parent, or this host when the
    // parent is null, so children of a top-level node also get a non-null parent.
    TNode AddTreeNode(TNode parent, const std::string& text, TCCat*) override {
        ++nodes;
        Caption = text;
        return parent ? parent : this;
    }
    void SetGridHeader(const std::string&, const std::string&) override {}
    // After a complete load this equals kCats + 100: the 5,000 items plus two Node elements for
    // each of the 50 branches.
    int nodes = 0;
};

std::string CatName(int i) { return "kat" + std::to_string(i); }

// uniqueQuoted: every category quotes a name of its own (the quoted-name look-up's worst case).
std::string BigCatalogue(bool uniqueQuoted) {
    std::string x = "<Top><info><PhotoFormat extension=\".png\"/></info><Props_inc>";
    for (int s = 0; s < kSets; ++s) {
        x += "<set" + std::to_string(s) + "><ApplyFor cats=\"";
        for (int k = 0; k < kCats / kSets; ++k)
            x += (k ? "," : "") + CatName(s * (kCats / kSets) + k);
        x += "\"/>";
        // Property names repeat every 20 sets through s % 20, so sets 3 and 23 both hold p0_3 to
        // p4_3; only p0 is marked quoted.
        for (int p = 0; p < 5; ++p)
            x += "<Property name=\"p" + std::to_string(p) + "_" + std::to_string(s % 20) +
                 "\" value=\"" + std::to_string(p) + "\"" + (p == 0 ? " quoted=\"1\"" : "") + "/>";
        // Sets 0 to 8 include their successor and set 9 does not, which gives twenty chains of ten
        // sets: 0 to 9, 10 to 19, and so on.
        if (s % 10 != 9) // chains of ten sets at most
            x += "<Include name=\"set" + std::to_string(s + 1) + "\"/>";
        x += "<Optional name=\"opt" + std::to_string(s) + "\" value=\"\" quoted=\"1\"/></set" +
             std::to_string(s) + ">";
    }
    x += "</Props_inc><Categories>";
    // With uniqueQuoted, category 7 holds a quoted property named own7. Without it, every category
    // holds the same unquoted name own.
    for (int i = 0; i < kCats; ++i)
        x += "<" + CatName(i) + " title=\"Kategoria " + std::to_string(i) +
             "\" radius=\"1.5\" kind=\"bot\"><Property name=\"own" +
             (uniqueQuoted ? std::to_string(i) + "\" quoted=\"1" : std::string()) +
             "\" value=\"1\"/>"
             "<Property name=\"hp\" value=\"10\"/><Optional name=\"o\" value=\"\"/></" +
             CatName(i) + ">";
    x += "</Categories><Categories_menu>";
    // Fifty branches with one sub-branch each. Branch n lists kat(100n) through kat(100n+99), so
    // every category appears once in the menu.
    for (int n = 0; n < 50; ++n) {
        x += "<Node title=\"Gałąź " + std::to_string(n) + "\"><Node title=\"Podgałąź\">";
        for (int k = 0; k < kCats / 50; ++k)
            x += "<Item name=\"" + CatName(n * (kCats / 50) + k) + "\"/>";
        x += "</Node></Node>";
    }
    return x + "</Categories_menu></Top>";
}

void BM_CatalogueLoad(benchmark::State& state) {
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString() + "/";
    QDir(tmp.path()).mkpath("special_img");
    QDir(tmp.path()).mkpath("items_img");
    QImage pic(16, 16, QImage::Format_RGB888);
    pic.fill(Qt::gray);
    pic.save(QString::fromStdString(dir + "special_img/nothing.png"));
    pic.save(QString::fromStdString(dir + "special_img/noimg.png"));
    // Pictures for kat0, kat10, kat20 and so on, 500 files in all, written once outside the timed
    // loop.
    for (int i = 0; i < kCats; i += 10) // one category in ten has a picture of its own
        pic.save(QString::fromStdString(dir + "items_img/" + CatName(i) + ".png"));
    QImage(161, 161, QImage::Format_RGB888).save(QString::fromStdString(dir + "defmap.bmp"));
    std::ofstream(dir + "items.xml", std::ios::binary) << BigCatalogue(state.range(0) != 0);

    // A new editor and host each iteration, so every start loads from empty and the node count
    // begins at zero.
    for (auto _ : state) {
        TEditor editor;
        LogTextHost host;
        StartEditor(editor, host, dir);
        benchmark::DoNotOptimize(host.Log.size());
        if (editor.Catalogue.CatsList->Count() != kCats || host.nodes != kCats + 100)
            state.SkipWithError("catalogue not loaded completely");
    }
}
// Arg 0 gives the catalogue with one shared property name, Arg 1 the one with unique quoted names;
// each runs three timed starts.
BENCHMARK(BM_CatalogueLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
