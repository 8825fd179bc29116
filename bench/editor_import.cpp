// Map editor: "Importuj z pliku gry" of 100,000 CreateObject lines through the real
// windows on the offscreen platform: the log lines, a caption per line with pending
// messages processed, and the final redraw. Target: under 5 s.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QImage>
#include <QTextEdit>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "editor/core/model/EditorState.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "platform/TextFile.h"
#include "bench/BenchApp.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"

using namespace orvan;

namespace {

using benchapp::App;

// For i = 5 this gives CreateObject pos=-395.25;-295.50 dir=1.25 type=TitaniumOre power=12
// desc="stara wieza 5" team=2. Each line where i % 3 is 0 names Tree instead.
std::string SampleLine(int i) {
    return "CreateObject pos=" + std::to_string(i % 800 - 400) + ".25;" +
           std::to_string(i % 611 - 300) + ".50 dir=1.25 type=" + (i % 3 ? "TitaniumOre" : "Tree") +
           " power=12 desc=\"stara wieza " + std::to_string(i) + "\" team=2";
}

// Both categories are named after the type= values SampleLine writes, so each imported line finds
// its category.
void AddCat(TEditor& editor, const char* name) {
    auto c = std::make_unique<TCCat>();
    c->Name = name;
    c->Kind = 2;
    c->Radius = 3;
    editor.Catalogue.CatsList->Add(std::move(c));
}

void BM_ImportThroughWindow(benchmark::State& state) {
    App();
    const std::string file = QDir::tempPath().toStdString() + "/bench_editor_import.txt";
    std::vector<std::string> lines;
    for (int i = 0; i < 100000; ++i) lines.push_back(SampleLine(i));
    vcl::SaveLines(file, lines);

    TEditor editor;
    AddCat(editor, "TitaniumOre");
    AddCat(editor, "Tree");
    editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
    QImage relief(161, 161, QImage::Format_RGB32);
    relief.fill(Qt::darkGreen);
    editor.Document.SetRelief(relief);
    // The view spans -400 to 400 on both axes and holds every position SampleLine writes: x from
    // -400 to 399, y from -300 to 310.
    editor.View.ViewX1 = editor.View.ViewY1 = -400;
    editor.View.ViewX2 = editor.View.ViewY2 = 400;

    vcl::ScriptedDialogs dialogs;
    auto windows = std::make_unique<TEditorWindows>(editor, dialogs, TProgramStarter(), false);
    TLoadingFrm* loading = windows->LoadingFrm();
    TMainFrm* main = windows->MainFrm();
    main->show();
    vcl::TApplication::ProcessMessages();

    size_t objects = 0;
    for (auto _ : state) {
        // Untimed reset: an empty document and log, the log window hidden, and one file answer
        // queued for the import's dialog to take.
        state.PauseTiming();
        editor.Document.Clear();
        loading->LogRich->clear();
        loading->hide();
        dialogs.FileAnswers.push_back({true, file});
        state.ResumeTiming();
        // Only this call is timed. The object count is read after it returns.
        main->Importujzplikugry1Click(nullptr);
        objects = editor.Document.Objects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);

    windows.reset();
    std::remove(file.c_str());
}
BENCHMARK(BM_ImportThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
