// Where a wheel turn goes: the control that has the focus takes it in its usual way, then
// the window's wheel handler zooms, for a turn over any of the window's widgets; the
// widget under the pointer, the map's scroll box above all, does not see it.
#include <QToolBar>
#include "editor/core/model/EditorState.h"
#include "MainFrmFixture.h"

using namespace orvan;

class WheelRoutingTest : public MainFrmTest {
protected:
    void SetUp() override {
        MainFrmTest::SetUp();
        for (int i = 0; i < 200; ++i)
            new QTreeWidgetItem(frm->ItemSelector, QStringList(QString("Kategoria %1").arg(i)));
        frm->UpdateMap(); // an 800 by 800 box: the scroll box can scroll
        QApplication::processEvents();
    }
    // A turn as the window system delivers it to the widget under the pointer.
    void TurnOver(QWidget* w, int dy, int dx = 0, Qt::KeyboardModifiers keys = {}) {
        TurnAt(w, QPoint(w->width() / 2, w->height() / 2), dy, dx, keys);
    }
    void TurnAt(QWidget* w, QPoint p, int dy, int dx = 0, Qt::KeyboardModifiers keys = {}) {
        const QPointF at(p);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(dx, dy), Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w, &e);
    }
    int Drawn(const std::function<void()>& fn) const {
        const int before = MapsDrawn();
        fn();
        return MapsDrawn() - before;
    }
    int ScrollerY() const { return frm->Scroller->verticalScrollBar()->value(); }
    int TreeY() const { return frm->ItemSelector->verticalScrollBar()->value(); }
};

TEST_F(WheelRoutingTest, ATurnOverTheMapZoomsOnceAndNeverScrollsTheScrollBox) {
    ASSERT_GT(frm->Scroller->verticalScrollBar()->maximum(), 0);
    // The scroll box under the pointer has no focus: the turn zooms, and only once.
    EXPECT_EQ(Drawn([&] { TurnOver(frm->DrawBox, -120); }), 1);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.24);
    EXPECT_EQ(frm->DrawBox->size(), QSize(800, 800));
    EXPECT_EQ(ScrollerY(), 0);
    TurnOver(frm->DrawBox, 120);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0);
    EXPECT_EQ(ScrollerY(), 0);
}

// The full view at the window's own size: a 560 px box in a smaller scroll box, scrolled
// half-way. A notch with any keys held zooms about the point under the pointer, which
// stays under it, and the scroll bars stay where they are; the focused tree scrolls.
TEST_F(WheelRoutingTest, ANotchWithAnyKeysKeepsTheScrollBarsAndThePointUnderThePointer) {
    frm->FullViewBtn->click();
    QApplication::processEvents();
    QScrollBar* h = frm->Scroller->horizontalScrollBar();
    QScrollBar* v = frm->Scroller->verticalScrollBar();
    ASSERT_EQ(frm->DrawBox->size(), QSize(560, 560));
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 2);
    QApplication::processEvents();
    const int hx = h->value(), vy = v->value();
    const QPoint pointer = QPoint(hx, vy) + QPoint(150, 120); // a box pixel in view
    Move(pointer);
    const TWorldPos anchor = editor.View.CursorWorld;
    const struct {
        Qt::KeyboardModifiers keys;
        int dy, dx;
        double scale;
    } turns[] = {
        {Qt::NoModifier, -120, 0, 0.94},      {Qt::ShiftModifier, -120, 0, 1.18},
        {Qt::ControlModifier, -120, 0, 1.42}, {Qt::AltModifier, 0, -120, 1.66}, // as X reports Alt
        {Qt::NoModifier, 120, 0, 1.42},       {Qt::ShiftModifier, 120, 0, 1.18},
        {Qt::ControlModifier, 120, 0, 0.94},  {Qt::AltModifier, 0, 120, 0.7},
    };
    if (QWidget* f = frm->focusWidget()) f->clearFocus();
    for (const bool treeFocused : {false, true}) {
        if (treeFocused) frm->ItemSelector->setFocus();
        for (const auto& t : turns) {
            SCOPED_TRACE(std::to_string(int(t.keys)) + " " + std::to_string(t.dy + t.dx) +
                         (treeFocused ? " tree focused" : ""));
            const int tree = TreeY();
            EXPECT_EQ(Drawn([&] { TurnAt(frm->DrawBox, pointer, t.dy, t.dx, t.keys); }), 1);
            QApplication::processEvents();
            EXPECT_NEAR(editor.View.Scale, t.scale, 1e-9);
            EXPECT_EQ(frm->DrawBox->size(), QSize(560, 560));
            EXPECT_EQ(h->value(), hx);
            EXPECT_EQ(v->value(), vy);
            // The world point under the pointer, within one pixel.
            const TWorldPos under = ScreenToWorld(editor.View, pointer);
            EXPECT_NEAR(under.X, anchor.X, 1 / editor.View.Scale);
            EXPECT_NEAR(under.Y, anchor.Y, 1 / editor.View.Scale);
            if (!treeFocused) {
                EXPECT_EQ(TreeY(), tree);
            } else if (t.dy != 0) {
                EXPECT_NE(TreeY(), tree);
            }
        }
    }
}

// A box inside its scroll box: no scroll bars to move, and the wheel zooms as ever.
TEST_F(WheelRoutingTest, ANotchOverABoxInsideTheScrollBoxZoomsAboutThePointer) {
    editor.View.Scale = 0.4;
    frm->ZoomTrack->setValue(40); // the map drawn at 0.4 px/m: a 320 px box
    QApplication::processEvents();
    ASSERT_EQ(frm->DrawBox->size(), QSize(320, 320));
    ASSERT_EQ(frm->Scroller->verticalScrollBar()->maximum(), 0);
    const QPoint pointer(250, 60);
    Move(pointer);
    const TWorldPos anchor = editor.View.CursorWorld;
    for (const Qt::KeyboardModifiers keys :
         {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        TurnAt(frm->DrawBox, pointer, -120, 0, keys);
        EXPECT_EQ(frm->DrawBox->size(), QSize(320, 320));
        const TWorldPos under = ScreenToWorld(editor.View, pointer);
        EXPECT_NEAR(under.X, anchor.X, 1 / editor.View.Scale);
        EXPECT_NEAR(under.Y, anchor.Y, 1 / editor.View.Scale);
    }
    EXPECT_NEAR(editor.View.Scale, 1.12, 1e-9);
    EXPECT_EQ(frm->Scroller->horizontalScrollBar()->value(), 0);
}

TEST_F(WheelRoutingTest, ATurnAnywhereOverTheWindowZoomsAboutTheLastMapPoint) {
    frm->ItemSelector->setFocus();
    Move(QPoint(200, 300));
    const TWorldPos anchor = editor.View.CursorWorld;
    // Over the tool bar, the disabled zoom track and the tree alike.
    QWidget* over[] = {frm->ToolBar1, frm->ZoomTrack, frm->ItemSelector->viewport()};
    double scale = 1.0;
    for (QWidget* w : over) {
        const int tree = TreeY();
        EXPECT_GT(Drawn([&] { TurnOver(w, -120); }), 0) << w->objectName().toStdString();
        EXPECT_GT(TreeY(), tree) << w->objectName().toStdString(); // the focused tree's turn
        scale += 0.24;
        EXPECT_NEAR(editor.View.Scale, scale, 1e-9) << w->objectName().toStdString();
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).x(), 200, 1);
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).y(), 300, 1);
    }
}

TEST_F(WheelRoutingTest, NoZoomWhileTheGridHasTheFocusOrForOtherTurns) {
    editor.Document.Select(Place(tank, 0, 0));
    frm->RefreshObjectInfo(); // the panel takes input
    frm->ObjectProperties->setFocus();
    QWidget* focus = frm->focusWidget(); // the grid, or its cell editor
    ASSERT_TRUE(focus == frm->ObjectProperties || frm->ObjectProperties->isAncestorOf(focus));
    EXPECT_EQ(Drawn([&] { TurnOver(frm->DrawBox, -120); }), 0);
    // The grid keeps whole notches only: half a notch zooms, the next half completes one.
    TurnOver(frm->DrawBox, -60);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.12);
    EXPECT_EQ(Drawn([&] { TurnOver(frm->DrawBox, -60); }), 0);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.12);
    editor.View.Scale = 1.0;
    frm->ItemSelector->setFocus();
    // A sideways turn, a turn over another window and a turn that no window system sent.
    EXPECT_EQ(Drawn([&] { TurnOver(frm->DrawBox, 0, -120); }), 0);
    EXPECT_EQ(Drawn([&] { TurnOver(LoadingFrm->LogRich->viewport(), -120); }), 0);
    QWheelEvent made(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    EXPECT_EQ(Drawn([&] { QApplication::sendEvent(frm->DrawBox, &made); }), 0);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0);
}

TEST_F(WheelRoutingTest, KeysHeldDoNotMatterAndAltTurnsZoomThoughReportedSideways) {
    frm->ItemSelector->setFocus();
    Move(QPoint(200, 300));
    const TWorldPos anchor = editor.View.CursorWorld;
    // With Alt held, Qt on X reports the turn in the sideways delta.
    const struct {
        int dy, dx;
        Qt::KeyboardModifiers keys;
        double scale;
    } turns[] = {
        {0, -120, Qt::AltModifier, 1.24},
        {0, 120, Qt::AltModifier, 1.0},
        {-120, 0, Qt::AltModifier, 1.24},
        {-120, 0, Qt::ControlModifier | Qt::ShiftModifier, 1.48},
        {0, 240, Qt::AltModifier | Qt::ShiftModifier, 1.0},
    };
    for (const auto& t : turns) {
        EXPECT_GT(Drawn([&] { TurnOver(frm->DrawBox, t.dy, t.dx, t.keys); }), 0)
            << t.dy << "," << t.dx;
        EXPECT_NEAR(editor.View.Scale, t.scale, 1e-9) << t.dy << "," << t.dx;
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).x(), 200, 1);
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).y(), 300, 1);
    }
}
