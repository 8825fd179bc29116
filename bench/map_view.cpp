// Map editor, through its real window at the default size with 100,000 objects: the
// redraw at 1, 5 and 20 px/m (only the part of the box in the scroll box is drawn, so the
// three cost alike), and a wheel notch over the map until the window has repainted and
// the window system has caught up. Run on the X platform as well:
//   QT_QPA_PLATFORM=xcb xvfb-run -a ./build/main/bench/bench_map_view
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <memory>
#include <random>
#include "bench/BenchApp.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/view/Zoom.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Application.h"
#include "tests/support/ScriptedDialogs.h"

using namespace orvan;

namespace {

// Counts the box's paints.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// Six categories, n objects spread over the default view, the middle one selected; the
// editor window shown at its own size.
struct Window {
    TEditor editor;
    vcl::ScriptedDialogs dialogs;
    std::unique_ptr<TEditorWindows> windows;
    TMainFrm* frm = nullptr;
    PaintCounter paints;
    int maps = 0;
    explicit Window(int n) {
        benchapp::App();
        editor.Document.Open();
        editor.View.SetDefaultRect();
        QImage relief(161, 161, QImage::Format_RGB32);
        relief.fill(qRgb(40, 90, 30));
        editor.Document.SetRelief(std::move(relief));
        std::vector<TCCat*> cats;
        for (uint8_t k = 0; k < 6; ++k) {
            auto c = std::make_unique<TCCat>();
            c->Name = "cat" + std::to_string(k);
            c->Kind = k;
            c->Radius = 2.0f + k;
            cats.push_back(editor.Catalogue.CatsList->Add(std::move(c)));
        }
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-400, 400), dir(0, 2);
        for (int i = 0; i < n; ++i) {
            TCObject& o = editor.Document.Append();
            o.Cat = cats[size_t(i) % cats.size()];
            o.Pos = {pos(rng), pos(rng)};
            o.Dir = dir(rng);
        }
        editor.Document.Select(editor.Document.Objects()[size_t(n / 2)].get());
        windows = std::make_unique<TEditorWindows>(editor, dialogs, TProgramStarter(), false);
        frm = windows->MainFrm();
        QObject::connect(frm, &TMainFrm::MapDrawn, [this] { ++maps; });
        frm->DrawBox->installEventFilter(&paints);
        frm->show();
        (void)QTest::qWaitForWindowExposed(frm);
        Settle();
    }
    static void Settle() {
        vcl::TApplication::ProcessMessages();
        QGuiApplication::sync();
    }
    // The scale set as the zoom track leaves it, so that no redraw snaps it.
    void SetScale(double scale) {
        editor.View.SetDefaultRect();
        editor.View.Scale = scale;
        frm->ZoomTrack->blockSignals(true);
        frm->ZoomTrack->setValue(TrackPositionFor(scale));
        frm->ZoomTrack->blockSignals(false);
        frm->UpdateMap();
        // Scrolled to the middle of the map.
        QScrollBar* h = frm->Scroller->horizontalScrollBar();
        QScrollBar* v = frm->Scroller->verticalScrollBar();
        Settle();
        h->setValue(h->maximum() / 2);
        v->setValue(v->maximum() / 2);
        Settle();
    }
};

Window& Shared() {
    static Window window(100000);
    return window;
}

// state.range(0): the scale in hundredths of a pixel per metre.
void BM_RedrawInScrollBox(benchmark::State& state) {
    Window& w = Shared();
    w.SetScale(static_cast<double>(state.range(0)) / 100.0);
    for (auto _ : state) {
        w.frm->UpdateMap();
        w.frm->DrawBox->repaint();
        QGuiApplication::sync();
    }
    const QImage& part = w.frm->DrawBox->Bitmap();
    state.counters["box_side"] = w.frm->DrawBox->width();
    state.counters["part_px"] = double(part.width()) * part.height();
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RedrawInScrollBox)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// One notch towards and one away from the user in turn, over the middle of the full view.
void BM_WheelNotchToRepaint(benchmark::State& state) {
    Window& w = Shared();
    w.frm->FullViewBtnClick(nullptr);
    Window::Settle();
    QScrollBar* h = w.frm->Scroller->horizontalScrollBar();
    QScrollBar* v = w.frm->Scroller->verticalScrollBar();
    const QPoint at = QPoint(h->value(), v->value()) + w.frm->Scroller->viewport()->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w.frm->DrawBox->mapToGlobal(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.frm->DrawBox, &move);
    const int maps = w.maps, paints = w.paints.Paints;
    int notch = -120;
    for (auto _ : state) {
        QWheelEvent e(QPointF(at), QPointF(w.frm->DrawBox->mapToGlobal(at)), QPoint(),
                      QPoint(0, notch), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w.frm->DrawBox, &e);
        Window::Settle(); // the repaint, and the window system done with it
        notch = -notch;
    }
    const double n = double(state.iterations());
    state.counters["redraws_per_notch"] = double(w.maps - maps) / n;
    state.counters["paints_per_notch"] = double(w.paints.Paints - paints) / n;
}
BENCHMARK(BM_WheelNotchToRepaint)->Unit(benchmark::kMillisecond);

} // namespace
