// Where a wheel turn goes: the window's wheel handler zooms for a turn over any of its
// widgets, and the widget under the pointer still takes the turn in its usual way.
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
        frm->UpdateMap();  // an 800 by 800 box: the scroll box can scroll
        QApplication::processEvents();
    }
    // A turn as the window system delivers it to the widget under the pointer.
    void TurnOver(QWidget* w, int dy, int dx = 0, Qt::KeyboardModifiers keys = {}) {
        const QPointF at(w->width() / 2, w->height() / 2);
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

TEST_F(WheelRoutingTest, ATurnOverTheMapZoomsOnceAndTheScrollBoxStillScrolls) {
    ASSERT_GT(frm->Scroller->verticalScrollBar()->maximum(), 0);
    // The box passes the turn up to the scroll box, which scrolls: one zoom all the same.
    TurnOver(frm->DrawBox, -120);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.24);
    EXPECT_EQ(frm->DrawBox->size(), QSize(800, 800));
    EXPECT_GT(ScrollerY(), 0);
    TurnOver(frm->DrawBox, 120);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0);
    EXPECT_EQ(ScrollerY(), 0);
}

TEST_F(WheelRoutingTest, ATurnAnywhereOverTheWindowZoomsAboutTheLastMapPoint) {
    frm->ItemSelector->setFocus();
    Move(QPoint(200, 300));
    const TWorldPos anchor = editor.View.CursorWorld;
    // Over the tool bar, the disabled zoom track and the tree alike.
    QWidget* over[] = {frm->ToolBar1, frm->ZoomTrack, frm->ItemSelector->viewport()};
    double scale = 1.0;
    for (QWidget* w : over) {
        EXPECT_EQ(TreeY(), 0);
        EXPECT_GT(Drawn([&] { TurnOver(w, -120); }), 0) << w->objectName().toStdString();
        scale += 0.24;
        EXPECT_NEAR(editor.View.Scale, scale, 1e-9) << w->objectName().toStdString();
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).x(), 200, 1);
        EXPECT_NEAR(WorldToScreen(editor.View, anchor).y(), 300, 1);
    }
    EXPECT_GT(TreeY(), 0);  // the tree took its turn as well
}

TEST_F(WheelRoutingTest, NoZoomWhileTheGridHasTheFocusOrForOtherTurns) {
    editor.Document.Select(Place(tank, 0, 0));
    frm->RefreshObjectInfo();  // the panel takes input
    frm->ObjectProperties->setFocus();
    QWidget* focus = frm->focusWidget();  // the grid, or its cell editor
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
    const struct { int dy, dx; Qt::KeyboardModifiers keys; double scale; } turns[] = {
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
