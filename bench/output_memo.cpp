// Map editor: the output window holding a line of one megabyte, on the offscreen
// platform: exporting it into the window, repainting the cursor's place (what the
// blink does twice a second) and copying all of it with Ctrl+A, Ctrl+C.
// Targets: a repaint far below the blink's half second, the copy under 2 s.
#include <benchmark/benchmark.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <memory>
#include <string>
#include "editor/core/model/EditorState.h"
#include "editor/forms/CodeMemo.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "bench/BenchApp.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

using namespace orvan;

namespace {

using benchapp::App;

// The editor's windows with one object whose property holds a megabyte.
// The export asks nothing: the real dialogs are never shown.
struct Windows {
    TEditor editor;
    std::unique_ptr<TEditorWindows> windows;
    TMainFrm* main = nullptr;
    TOutputFrm* output = nullptr;

    Windows() {
        App();
        TCCat* tree = editor.Catalogue.CatsList->FindCat("Tree");
        if (!tree) {
            auto cat = std::make_unique<TCCat>();
            cat->Name = "Tree";
            tree = editor.Catalogue.CatsList->Add(std::move(cat));
        }
        editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
        editor.Document.SetRelief(QImage(161, 161, QImage::Format_RGB32));
        TCObject& obj = editor.Document.Append();
        obj.Cat = tree;
        obj.Props->SetProp("desc", std::string(1 << 20, 'x'));
        windows =
            std::make_unique<TEditorWindows>(editor, vcl::QtDialogs(), TProgramStarter(), false);
        main = windows->MainFrm();
        output = windows->OutputFrm();
    }
    void Export() {
        main->Eksportujdoplikugry1Click(nullptr);
        vcl::TApplication::ProcessMessages();
    }
};

void BM_ExportMegabyteLine(benchmark::State& state) {
    Windows w;
    for (auto _ : state) w.Export();
}
BENCHMARK(BM_ExportMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepaintCursor(benchmark::State& state) {
    Windows w;
    w.Export();
    TCodeMemo* memo = w.output->CodeMemo;
    memo->viewport()->repaint();
    const QRect cursor = memo->CaretRect().adjusted(-2, -2, 2, 2);
    for (auto _ : state) memo->viewport()->repaint(cursor);
}
BENCHMARK(BM_RepaintCursor)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CopyMegabyteLine(benchmark::State& state) {
    Windows w;
    w.Export();
    TCodeMemo* memo = w.output->CodeMemo;
    qsizetype copied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        vcl::TApplication::ProcessMessages();
        state.ResumeTiming();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        vcl::TApplication::ProcessMessages();
        copied = QGuiApplication::clipboard()->text().size();
    }
    state.counters["chars"] = static_cast<double>(copied);
}
BENCHMARK(BM_CopyMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
