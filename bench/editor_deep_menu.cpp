// Map editor: a start whose category menu nests 200,000 branches deep, through the real
// windows on the offscreen platform: the catalogue loaded with a log line per branch,
// the tree built and shown, then every window freed. Linear in the depth; most of the
// time goes into laying out the one log line per branch.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QImage>
#include <QTreeWidget>
#include <fstream>
#include <optional>
#include <string>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/MainForm.h"
#include "bench/BenchApp.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

using namespace orvan;

namespace {

constexpr int kDepth = 200000;

using benchapp::App;

void WriteData(const QString& root) {
    QDir(root).mkpath("data/special_img");
    QImage pic(16, 16, QImage::Format_RGB888);
    pic.fill(Qt::gray);
    pic.save(root + "/data/special_img/nothing.png");
    pic.save(root + "/data/special_img/noimg.png");
    QImage(161, 161, QImage::Format_RGB888).save(root + "/data/defmap.bmp");
    std::string x =
        "<Top><info><PhotoFormat extension=\".png\"/></info><Props_inc/>"
        "<Categories><a title=\"A\" radius=\"1\"/></Categories><Categories_menu>";
    for (int i = 0; i < kDepth; ++i) x += "<Node title=\"n\">";
    x += "<Item name=\"a\"/>";
    for (int i = 0; i < kDepth; ++i) x += "</Node>";
    x += "</Categories_menu></Top>";
    std::ofstream((root + "/data/items.xml").toStdString(), std::ios::binary) << x;
}

// Nodes on the path from the top down to the leaf.
int Depth(const QTreeWidget* tree) {
    int levels = 0;
    for (QTreeWidgetItem* n = tree->topLevelItemCount() ? tree->topLevelItem(0) : nullptr; n;
         n = n->childCount() ? n->child(0) : nullptr)
        ++levels;
    return levels;
}

void BM_DeepMenuLoadAndFree(benchmark::State& state) {
    App();
    const testfiles::TempDir tmp;
    const QString root = QString::fromStdString(tmp.Path());
    WriteData(root);
    const QString saved = QDir::currentPath();
    QDir::setCurrent(root);
    vcl::ScriptedDialogs dialogs;
    int levels = 0;
    for (auto _ : state) {
        TEditor editor;
        std::optional<TEditorWindows> windows;
        // As main: log shown, loading, editor window shown.
        windows.emplace(editor, dialogs, TProgramStarter(), true);
        vcl::TApplication::ProcessMessages();
        levels = Depth(windows->MainFrm()->ItemSelector);
        windows.reset();
    }
    if (levels != kDepth + 1 || !dialogs.Calls.empty())
        state.SkipWithError("the menu was not built whole");
    state.counters["levels"] = levels;
    QDir::setCurrent(saved);
}
BENCHMARK(BM_DeepMenuLoadAndFree)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
