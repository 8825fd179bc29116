// Map editor on the X platform (run under Xvfb: bench/xvfb-bench.sh): the long commands
// started from the editor window's own menu items, through the real file dialogs.
// - Import: 100,000 CreateObject lines, Return in the dialog -> the map drawn on screen.
//   Target 1.0 s.
// - Open / save of a 100,000-object map, Return in the dialog -> the command done.
//   Targets 0.5 s / 0.4 s.
// - Export of 100,000 objects -> the output window painted. Target 0.4 s.
#include <benchmark/benchmark.h>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "bench/XBench.h"
#include "editor/core/formats/MapFile.h"
#include "editor/core/model/EditorState.h"
#include "editor/forms/CodeMemo.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/MemoryReuse.h"
#include "platform/TextFile.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/PictureBox.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/TestFiles.h"

using namespace orvan;

namespace {

constexpr int kObjects = 100000;

std::string SceneLine(int i) {
    return "CreateObject pos=" + std::to_string(i % 800 - 400) + ".25;" +
           std::to_string(i % 611 - 300) + ".50 dir=1.25 type=" + (i % 3 ? "TitaniumOre" : "Tree") +
           " power=12 desc=\"stara wieza " + std::to_string(i) + "\" team=2";
}

// The editor's windows with a two-category catalogue, on screen, and a scratch folder
// holding the default relief so that opening a map finds it.
struct Editor {
    // Members are built in this order. The scratch folder exists, and the old working folder is
    // recorded, before the constructor changes it. The folder outlives the destructor body that
    // restores the working folder.
    testfiles::TempDir tmp;
    QString saved = QDir::currentPath();
    TEditor editor;
    std::unique_ptr<TEditorWindows> windows;
    TMainFrm* main = nullptr;

    Editor() {
        vcl::KeepFreedMemory(); // as the editor's main does at its start
        // The default relief goes to data/defmap.bmp as 24-bit BMP bytes. The working folder then
        // moves to the scratch folder, so the relative data path resolves there.
        QDir(QString::fromStdString(tmp.Path())).mkpath("data");
        QImage relief(161, 161, QImage::Format_RGB32);
        relief.fill(Qt::darkGreen);
        testfiles::WriteBytes(tmp.Path() + "/data/defmap.bmp", picturebytes::EncodeBmp24(relief));
        QDir::setCurrent(QString::fromStdString(tmp.Path()));
        // Two categories named after the type= values SceneLine writes, each with kind 2 and
        // radius 3.
        for (const char* n : {"TitaniumOre", "Tree"}) {
            auto c = std::make_unique<TCCat>();
            c->Name = n;
            c->Kind = 2;
            c->Radius = 3;
            editor.Catalogue.CatsList->Add(std::move(c));
        }
        editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
        // desc is the one quoted property, and its values contain a space.
        editor.Catalogue.QuotedProps->Add("desc");
        editor.Document.Open();
        editor.Document.SetRelief(QImage(relief));
        editor.View.SetDefaultRect();
        // Real Qt file dialogs, so DialogAnswer can find and answer them. The main window is shown
        // and waited on until exposed, before any timing starts.
        windows =
            std::make_unique<TEditorWindows>(editor, vcl::QtDialogs(), TProgramStarter(), false);
        main = windows->MainFrm();
        xbench::WaitExposed(main);
    }
    ~Editor() {
        windows.reset();
        QDir::setCurrent(saved);
    }
    std::string File(const char* name) const { return tmp.Path() + "/" + name; }

    // Objects alternate between the two categories. Object 801 sits at (-398.75, -110) with Dir
    // 0.1 and power 801, along with team 2 and desc.
    void FillDocument() {
        editor.Document.Clear();
        editor.Document.Open();
        for (int i = 0; i < kObjects; ++i) {
            TCObject& o = editor.Document.Append();
            o.Cat = editor.Catalogue.CatsList->Items(i % 2);
            o.Pos = {static_cast<float>(i % 800 - 400) + 0.25f, static_cast<float>(i % 611 - 300)};
            o.Dir = 0.1f * static_cast<float>(i % 20);
            o.Props->SetProp("power", std::to_string(i));
            o.Props->SetProp("team", "2");
            o.Props->SetProp("desc", "stara wieza");
        }
    }

    // Triggers the menu item, answers its file dialog with fileName, and returns the
    // time from Return in the dialog to the command's end.
    double RunDialogCommand(QAction* item, const std::string& fileName) {
        // The answer's 5 ms timer fires from the dialog's own event loop while trigger() is still
        // running. It fills in the name, starts the clock and presses Return. If the dialog is
        // never answered, the result is -1.
        QElapsedTimer clock;
        xbench::DialogAnswer answer(fileName, clock);
        item->trigger();
        return answer.answered ? static_cast<double>(clock.nsecsElapsed()) * 1e-9 : -1;
    }
};

void BM_XImport100k(benchmark::State& state) {
    if (!xbench::App()) return state.SkipWithError("needs an X display (bench/xvfb-bench.sh)");
    Editor e;
    const std::string file = e.File("scene01.txt");
    std::vector<std::string> lines;
    for (int i = 0; i < kObjects; ++i) lines.push_back(SceneLine(i));
    vcl::SaveLines(file, lines);
    TLoadingFrm* log = e.windows->LoadingFrm();
    // Counts the map's paints, so the timing can stop at the first paint after the import.
    xbench::PaintCounter map(e.main->DrawBox);
    size_t objects = 0;
    for (auto _ : state) {
        e.editor.Document.Clear();
        e.editor.Document.Open();
        log->LogRich->clear();
        log->hide();
        // Pending events are handled first, so any paints caused by the reset are already counted
        // in before.
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        xbench::DialogAnswer answer(file, clock);
        const int before = map.paints;
        e.main->Importujzplikugry1->trigger();
        // Waits at most 60 s. The measured time runs from Return in the dialog to that paint.
        const bool drawn = map.WaitPast(before);
        const double s = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        if (!answer.answered || !drawn) return state.SkipWithError("the import did not run");
        state.SetIterationTime(s);
        objects = e.editor.Document.Objects().size();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_XImport100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_XOpenMap100k(benchmark::State& state) {
    if (!xbench::App()) return state.SkipWithError("needs an X display (bench/xvfb-bench.sh)");
    Editor e;
    const std::string file = e.File("map.vnx");
    e.FillDocument();
    // Saved once before timing. Each round clears the document, so the open loads all 100,000
    // objects again.
    SaveMapFile(file, e.editor.Document);
    for (auto _ : state) {
        e.editor.Document.Clear();
        e.editor.Document.Open();
        QCoreApplication::processEvents();
        const double s = e.RunDialogCommand(e.main->Otwrz1, file);
        if (s < 0 || e.editor.Document.Objects().size() != size_t(kObjects))
            return state.SkipWithError("the map was not opened whole");
        state.SetIterationTime(s);
        // The working folder is set back to the scratch folder after each round, so the next open
        // finds data/defmap.bmp whatever the command left as current.
        QDir::setCurrent(QString::fromStdString(e.tmp.Path()));
    }
}
BENCHMARK(BM_XOpenMap100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// A fresh file each time: the save writes every key.
void BM_XSaveMap100k(benchmark::State& state) {
    if (!xbench::App()) return state.SkipWithError("needs an X display (bench/xvfb-bench.sh)");
    Editor e;
    const std::string file = e.File("saved.vnx");
    e.FillDocument();
    for (auto _ : state) {
        std::remove(file.c_str());
        QCoreApplication::processEvents();
        const double s = e.RunDialogCommand(e.main->Zapiszjako1, file);
        // Seven lines per object are expected: the section line and its six keys (pos, dir, type
        // and three properties). At 100,000 objects that is at least 700,000 lines.
        if (s < 0 || vcl::LoadLines(file).size() < size_t(kObjects) * 7)
            return state.SkipWithError("the map was not saved whole");
        state.SetIterationTime(s);
        QDir::setCurrent(QString::fromStdString(e.tmp.Path()));
    }
}
BENCHMARK(BM_XSaveMap100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// From the menu item to the output window's text painted.
void BM_XExport100k(benchmark::State& state) {
    if (!xbench::App()) return state.SkipWithError("needs an X display (bench/xvfb-bench.sh)");
    Editor e;
    e.FillDocument();
    TOutputFrm* output = e.windows->OutputFrm();
    // Counts paints of the output memo's viewport, where its text is drawn.
    xbench::PaintCounter memo(output->CodeMemo->viewport());
    for (auto _ : state) {
        // The memo is emptied and the window hidden, then pending events run, so the next paint
        // counted comes from the export.
        output->CodeMemo->clear();
        output->hide();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        const int before = memo.paints;
        e.main->Eksportujdoplikugry1->trigger();
        // handler_ms is the menu handler's own time. The iteration time continues until the memo's
        // viewport is painted.
        state.counters["handler_ms"] = static_cast<double>(clock.nsecsElapsed()) * 1e-6;
        const bool painted = memo.WaitPast(before);
        const double s = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        // If the memo has fewer than 100,000 lines, or no paint arrives within 60 s, the benchmark
        // is skipped.
        if (!painted || output->CodeMemo->Text().LineCount() < kObjects)
            return state.SkipWithError("the export was not shown");
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_XExport100k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
