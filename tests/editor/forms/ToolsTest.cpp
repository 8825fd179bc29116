// The mouse tools driven through the draw box, panning and delete all.
#include <QWindow>
#include "editor/core/model/EditorState.h"
#include <cmath>
#include <iomanip>
#include <numbers>
#include "MainFrmFixture.h"

using namespace orvan;

// At 1 px/m over -100..100 m the box is 200 by 200 and fits the scroll box, and world
// (x, y) is pixel (100 + x, 100 - y).
class ToolsTest : public MainFrmTest {
protected:
    // A view of -100 to 100 m both ways, and a tree with a branch that carries no data and one
    // leaf whose user data points at the tank category; the add tool takes its category from the
    // chosen tree item.
    void SetUp() override {
        MainFrmTest::SetUp();
        auto& view = editor.View;
        view.ViewX1 = -100;
        view.ViewY1 = -100;
        view.ViewX2 = 100;
        view.ViewY2 = 100;
        branch = new QTreeWidgetItem(frm->ItemSelector, QStringList("Pojazdy"));
        leaf = new QTreeWidgetItem(branch, QStringList("Czołg"));
        // The category is stored as a void pointer in the leaf's user role; the branch has none,
        // which the add test relies on.
        leaf->setData(0, Qt::UserRole, QVariant::fromValue<void*>(tank));
        frm->UpdateMap();
    }
    // Shifts then truncates toward zero, so world (30, 20) gives pixel (130, 80) and (-30, 60)
    // gives (70, 40).
    static QPoint Px(float x, float y) { return QPoint(int(100 + x), int(100 - y)); }
    QTreeWidgetItem* leaf = nullptr;
    QTreeWidgetItem* branch = nullptr;
};

TEST_F(ToolsTest, EachToolsOutcome) {
    // Each step below builds on the one before, starting with a at the origin and b 50 m east of
    // it.
    TCObject* a = Place(tank, 0, 0);
    TCObject* b = Place(house, 50, 0);
    struct Step {
        QToolButton* tool;
        QPoint at;
        std::function<void()> check;
    };
    frm->ItemSelector->setCurrentItem(leaf);
    // Select at (40, 5) picks b, 10 m off against a's 40.3 m; move sends b to (-30, 20); turn
    // clicks 40 m due north of b, giving 1.5; add puts a new tank at (70, -70); delete at (2, 2)
    // takes a, 2.8 m away.
    const Step steps[] = {
        {frm->ObjSelectRd, Px(40, 5), [&] { EXPECT_EQ(editor.Document.Selected(), b); }},
        {frm->ChPosRd, Px(-30, 20),
         [&] {
             EXPECT_EQ(editor.Document.Selected(), b);
             EXPECT_FLOAT_EQ(b->Pos.X, -30);
             EXPECT_EQ(Text(frm->PosEdt), "-30.00;20.00");
         }},
        {frm->ChDirRd, Px(-30, 60),
         [&] {
             EXPECT_FLOAT_EQ(b->Dir, 1.5f);
             // The direction edit shows a comma decimal, while the position edit uses a dot.
             EXPECT_EQ(Text(frm->DirEdt), "1,50");
         }},
        {frm->ObjAddRd, Px(70, -70),
         [&] {
             ASSERT_EQ(editor.Document.Objects().size(), 3u);
             TCObject* n = editor.Document.Objects().back().get();
             EXPECT_EQ(editor.Document.Selected(), n);
             EXPECT_EQ(n->Cat, tank);
             EXPECT_FLOAT_EQ(n->Pos.Y, -70);
             EXPECT_EQ(n->Dir, 0);
             ASSERT_EQ(n->Props->Count(), 2);
             EXPECT_EQ(n->Props->Items(1).Name, "team");
             EXPECT_EQ(Text(frm->CatEdt), "e3tank");
         }},
        // Delete takes the object nearest the click, not the one selected.
        {frm->ObjDelRd, Px(2, 2),
         [&] {
             EXPECT_EQ(editor.Document.Selected(), nullptr);
             EXPECT_EQ(editor.Document.Objects().size(), 2u);
             EXPECT_NE(editor.Document.Objects().front().get(), a);
             EXPECT_FALSE(frm->PropertiesPanel->isEnabled());
         }},
    };
    // Every tool's click must end in exactly one map draw and leave the second panel's label in
    // place.
    for (const Step& s : steps) {
        s.tool->click();
        const int drawn = MapsDrawn();
        Click(Qt::LeftButton, s.at);
        SCOPED_TRACE(s.tool->objectName().toStdString());
        s.check();
        EXPECT_EQ(MapsDrawn() - drawn, 1);
        EXPECT_EQ(Panel(2), "Zaznaczony objekt:");
        EXPECT_EQ(editor.View.LastWaitText, "Odświeżanie mapy");
    }
}

TEST_F(ToolsTest, ReleaseRunsInsideTheThinkingWait) {
    Place(tank, 0, 0);
    frm->ObjSelectRd->click();
    // Runs in the first processing of pending messages: the release's own wait state.
    std::string text;
    QColor colour;
    // The queued call can only run when events are processed; it must see the wait text in cyan,
    // so the release processes events while that text is shown, and afterwards panel 3 holds Czołg
    // instead.
    Press(Qt::LeftButton, Px(0, 0));
    QMetaObject::invokeMethod(
        frm,
        [&] {
            text = Panel(3);
            colour = frm->InfoBar->Color();
        },
        Qt::QueuedConnection);
    Release(Qt::LeftButton, Px(0, 0));
    EXPECT_EQ(text, "Myślenie...");
    EXPECT_EQ(colour, QColor(0, 255, 255));
    EXPECT_EQ(Panel(3), "Czołg");
}

TEST_F(ToolsTest, SelectRulesThroughTheBox) {
    Place(nullptr, 0, 0); // under the pointer, but has no category
    TCObject* east = Place(tank, 20, 0);
    Place(tank, -20, 0); // as far, later in the list
    frm->ObjSelectRd->click();
    // East and west tie at 20 m and the earlier one in the list wins.
    Click(Qt::LeftButton, Px(0, 0));
    EXPECT_EQ(editor.Document.Selected(), east);
    // Far from everything but within 10000 m still selects.
    Click(Qt::LeftButton, Px(95, 95));
    // From (95, 95), east is about 121 m away, well inside 10000 m.
    EXPECT_EQ(editor.Document.Selected(), east);
    // Nothing within 10000 m: nothing selected.
    editor.View.ViewX1 += 20000;
    editor.View.ViewX2 += 20000;
    // Shifted by 20000 m, the same pixel is world (20000, 0), 19980 m from the nearest object.
    Click(Qt::LeftButton, Px(0, 0));
    EXPECT_EQ(editor.Document.Selected(), nullptr);
}

TEST_F(ToolsTest, NothingSelectedMakesDeleteMoveAndTurnIdleButStillRedraws) {
    // With an empty document, delete, move and turn change nothing, but each click still draws the
    // map once.
    for (QToolButton* tool : {frm->ObjDelRd, frm->ChPosRd, frm->ChDirRd}) {
        tool->click();
        const int drawn = MapsDrawn();
        Click(Qt::LeftButton, Px(10, 10));
        EXPECT_EQ(MapsDrawn() - drawn, 1);
        EXPECT_TRUE(editor.Document.Objects().empty());
        EXPECT_EQ(editor.Document.Selected(), nullptr);
    }
}

TEST_F(ToolsTest, AddNeedsALeafAndADoubleClickAddsTwice) {
    frm->ObjAddRd->click();
    // The branch carries no category, so this click adds nothing; each later click on the leaf
    // adds one object at the click's place.
    frm->ItemSelector->setCurrentItem(branch);
    Click(Qt::LeftButton, Px(5, 5));
    EXPECT_TRUE(editor.Document.Objects().empty());
    EXPECT_EQ(Panel(2), "Zaznaczony objekt:");
    frm->ItemSelector->setCurrentItem(leaf);
    Click(Qt::LeftButton, Px(5, 5));
    Click(Qt::LeftButton, Px(5, 5));
    ASSERT_EQ(editor.Document.Objects().size(), 2u);
    EXPECT_FLOAT_EQ(editor.Document.Objects()[1]->Pos.X, 5);
}

TEST_F(ToolsTest, TurnTableThroughTheBox) {
    editor.Document.Select(Place(tank, 0, 0));
    frm->ChDirRd->click();
    const struct {
        float dx, dy, dir;
    } cases[] = {{0, 10, 1.5f},   {0, -10, 0.5f},   {0, 0, 0.5f},      {10, 0, 0},      {-10, 0, 1},
                 {10, 10, 1.75f}, {-10, 10, 1.25f}, {-10, -10, 0.75f}, {10, -10, 0.25f}};
    // Headings are half turns clockwise from east: east 0, south 0.5, west 1, north 1.5, diagonals
    // in between; a click on the object itself gives 0.5.
    for (const auto& c : cases) {
        Click(Qt::LeftButton, Px(c.dx, c.dy));
        EXPECT_FLOAT_EQ(editor.Document.Selected()->Dir, c.dir) << c.dx << "," << c.dy;
    }
}

TEST_F(ToolsTest, LeftPressKeepsThePointerForAReleaseOutsideTheBox) {
    editor.Document.Select(Place(tank, 0, 0));
    frm->ChPosRd->click();
    QWindow* win = frm->windowHandle();
    ASSERT_TRUE(win);
    // Press and release go to the window rather than the box, so the release lands wherever the
    // pointer is, even outside the box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    const QPoint inside = frm->DrawBox->mapTo(frm, Px(0, 0));
    // Box pixel (-20, -8) lies left of and above the box; by Px's rule it is world (-120, 108).
    const QPoint outside = frm->DrawBox->mapTo(frm, QPoint(-20, -8));
    QTest::mousePress(win, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(win, Qt::LeftButton, {}, outside);
    EXPECT_FLOAT_EQ(editor.Document.Selected()->Pos.X, -120); // beyond the visible rectangle
    EXPECT_FLOAT_EQ(editor.Document.Selected()->Pos.Y, 108);
}

TEST_F(ToolsTest, MiddleDragPans) {
    const int drawn = MapsDrawn();
    Press(Qt::MiddleButton, QPoint(100, 100));
    // Pressing only starts panning; nothing is drawn until the pointer moves.
    EXPECT_TRUE(editor.View.Panning);
    EXPECT_EQ(MapsDrawn(), drawn);
    Move(QPoint(110, 95), Qt::MiddleButton);
    // The cursor is taken with the view from before the step.
    EXPECT_FLOAT_EQ(editor.View.CursorWorld.X, 10);
    EXPECT_FLOAT_EQ(editor.View.CursorWorld.Y, 5);
    // At 1 px/m each pixel of the move shifts the view edges by one metre.
    EXPECT_FLOAT_EQ(editor.View.ViewX1, -110); // dragged right: land further west shows
    EXPECT_FLOAT_EQ(editor.View.ViewY1, -95);  // dragged up: land further south shows
    EXPECT_FLOAT_EQ(editor.View.ViewX2, 90);
    EXPECT_EQ(MapsDrawn() - drawn, 1);
    Move(QPoint(110, 95), Qt::MiddleButton); // same place: skipped
    EXPECT_EQ(MapsDrawn() - drawn, 1);
    Move(QPoint(100, 100), Qt::MiddleButton);
    EXPECT_EQ(MapsDrawn() - drawn, 2);
    EXPECT_FLOAT_EQ(editor.View.ViewX1, -100);
    // After the release the middle button no longer pans: a plain move only updates the cursor,
    // pixel (50, 50) being world (-50, 50), and draws nothing.
    Release(Qt::MiddleButton, QPoint(100, 100));
    EXPECT_FALSE(editor.View.Panning);
    Move(QPoint(50, 50));
    EXPECT_EQ(MapsDrawn() - drawn, 2);
    EXPECT_FLOAT_EQ(editor.View.CursorWorld.X, -50);
}

TEST_F(ToolsTest, RightButtonDoesNothing) {
    editor.Document.Select(Place(tank, 0, 0));
    frm->UpdateMap();
    const int drawn = MapsDrawn();
    // The wait text set here shows whether the right click touched the panel; it must not, nor the
    // map or the object.
    frm->ShowPleaseWait("mark", Qt::black);
    Click(Qt::RightButton, Px(30, 30));
    EXPECT_EQ(MapsDrawn(), drawn);
    EXPECT_EQ(Panel(3), "mark");
    EXPECT_EQ(editor.Document.Selected()->Pos.X, 0);
}

TEST_F(ToolsTest, DeleteAllAsksFirst) {
    editor.Document.Select(Place(tank, 0, 0));
    Place(house, 5, 5);
    // The queued Cancel answers the confirmation, so nothing is deleted or drawn.
    dialogs.MessageAnswers.push_back(vcl::TMsgResult::Cancel);
    int drawn = MapsDrawn();
    frm->DelAllBtn->click();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    const auto& call = dialogs.Calls.back();
    EXPECT_EQ(call.Text, "Czy na pewno usunąć wszystkie obiekty?");
    EXPECT_EQ(call.Caption, "Potwierdź operację");
    EXPECT_EQ(call.Buttons, vcl::TMsgButtons::OkCancel);
    EXPECT_EQ(call.Icon, vcl::TMsgIcon::Warning);
    EXPECT_EQ(editor.Document.Objects().size(), 2u);
    EXPECT_EQ(MapsDrawn(), drawn);
    // The draw count is still compared with the one taken before the cancelled try, so the
    // confirmed delete must draw exactly once.
    dialogs.MessageAnswers.push_back(vcl::TMsgResult::Ok);
    frm->DelAllBtn->click();
    EXPECT_TRUE(editor.Document.Objects().empty());
    EXPECT_EQ(editor.Document.Selected(), nullptr);
    EXPECT_EQ(MapsDrawn() - drawn, 1);
    EXPECT_FALSE(frm->PropertiesPanel->isEnabled());
}

// Moves through the window, as the window system sends them: while a button is held the
// box receives them wherever the pointer goes. Only the left press (the tools) and the
// middle one (the pan) keep the map informed off the map.
TEST_F(ToolsTest, MovesOffTheMapCountOnlyWhileTheLeftOrMiddleButtonIsHeld) {
    QWindow* win = frm->windowHandle();
    ASSERT_TRUE(win);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    const QPoint inside = Px(10, 10);
    // One point right of the box and one above and left of it.
    const QPoint outside[] = {QPoint(250, 40), QPoint(-20, -8)};
    const struct {
        Qt::MouseButton button;
        bool follows;
    } cases[] = {{Qt::RightButton, false}, {Qt::LeftButton, true}, {Qt::MiddleButton, true}};
    for (const auto& c : cases) {
        for (const QPoint& off : outside) {
            SCOPED_TRACE(testing::Message() << c.button << " to " << off.x() << "," << off.y());
            auto& view = editor.View;
            // The view is reset each round, because middle-button moves pan it.
            view.ViewX1 = -100;
            view.ViewY1 = -100;
            view.ViewX2 = 100;
            view.ViewY2 = 100;
            frm->UpdateMap();
            QTest::mouseMove(win, frm->DrawBox->mapTo(frm, inside));
            ASSERT_FLOAT_EQ(editor.View.CursorWorld.X, 10);
            // Taken before the press with the view as it is now; a pan's cursor uses the view from
            // before its step, so the two agree.
            const TWorldPos offMap = ScreenToWorld(editor.View, off);
            QTest::mousePress(win, c.button, {}, frm->DrawBox->mapTo(frm, inside));
            QTest::mouseMove(win, frm->DrawBox->mapTo(frm, off));
            if (c.follows) {
                EXPECT_FLOAT_EQ(editor.View.CursorWorld.X, offMap.X);
                EXPECT_FLOAT_EQ(editor.View.CursorWorld.Y, offMap.Y);
            } else {
                EXPECT_FLOAT_EQ(editor.View.CursorWorld.X, 10);
                EXPECT_FLOAT_EQ(editor.View.CursorWorld.Y, 10);
            }
            QTest::mouseRelease(win, c.button, {}, frm->DrawBox->mapTo(frm, off));
            // Each release, of any button, must leave panning off.
            EXPECT_FALSE(editor.View.Panning);
        }
    }
}

// At 0.7 px/m the heading must come from double differences of the two 32-bit
// positions: float differences put many release pixels one float step off.
TEST_F(ToolsTest, TurnHeadingsAtFullViewMatchADoublePrecisionReference) {
    // The full view sets a scale of 0.7 px/m, where float rounding of the differences shows.
    frm->FullViewBtn->click();
    ASSERT_DOUBLE_EQ(editor.View.Scale, 0.7);
    editor.Document.Select(Place(tank, 0, 0));
    editor.Document.MoveSelected(
        ScreenToWorld(editor.View, QPoint(283, 271))); // (4.2857..., 12.857...) m
    frm->ChDirRd->click();
    // Heading from long double differences: straight above gives 1.5, straight below or no move
    // 0.5, otherwise minus atan2 over pi, lifted into 0 to 2, so (20, 271), level with the object
    // and west of it, gives 1.
    auto reference = [](const TWorldPos& o, const TWorldPos& c) {
        const long double dx = static_cast<long double>(c.X) - o.X;
        const long double dy = static_cast<long double>(c.Y) - o.Y;
        if (dx == 0) return dy > 0 ? 1.5f : 0.5f;
        long double dir = -std::atan2(dy, dx) / std::numbers::pi_v<long double>;
        if (dir < 0) dir += 2;
        return static_cast<float>(dir);
    };
    // The last six add points in the object's own column 283 and row 271, and two other
    // directions.
    const QPoint releases[] = {
        {14, 21},   {154, 28},  {308, 105}, {329, 224}, {217, 308}, {98, 441},  // off by a step
        {504, 322}, {287, 287}, {420, 553}, {35, 518},  {434, 406}, {266, 378}, // with floats
        {283, 100}, {283, 400}, {500, 271}, {20, 271},  {400, 154}, {170, 390}};
    for (const QPoint& p : releases) {
        const TWorldPos o = editor.Document.Selected()->Pos;
        Click(Qt::LeftButton, p);
        const float due = reference(o, ScreenToWorld(editor.View, p));
        // Exact float equality: the tool must give the same float as the reference, not one a step
        // away.
        EXPECT_EQ(editor.Document.Selected()->Dir, due)
            << p.x() << "," << p.y() << std::setprecision(9) << ": "
            << editor.Document.Selected()->Dir << " where " << due << " is due";
    }
}

TEST_F(ToolsTest, CtrlClickTakesTheChosenLeafAwaySoNothingIsAdded) {
    // The tree is expanded and events processed so the leaf has an on-screen rectangle to click.
    frm->ItemSelector->expandAll();
    QApplication::processEvents();
    QWidget* tree = frm->ItemSelector->viewport();
    const QPoint at = frm->ItemSelector->visualItemRect(leaf).center();
    frm->ObjAddRd->click();
    QTest::mouseClick(tree, Qt::LeftButton, {}, at);
    ASSERT_TRUE(leaf->isSelected());
    Click(Qt::LeftButton, Px(5, 5));
    ASSERT_EQ(editor.Document.Objects().size(), 1u);

    // A Ctrl click on the selected leaf deselects it, so the add tool finds no chosen category.
    QTest::mouseClick(tree, Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_FALSE(leaf->isSelected());
    const int drawn = MapsDrawn();
    Click(Qt::LeftButton, Px(-5, -5));
    EXPECT_EQ(editor.Document.Objects().size(), 1u);
    EXPECT_EQ(MapsDrawn() - drawn, 1); // the release still ends with its redraw
    EXPECT_EQ(Panel(2), "Zaznaczony objekt:");

    // A plain click selects the leaf again, and adding works once more.
    QTest::mouseClick(tree, Qt::LeftButton, {}, at);
    Click(Qt::LeftButton, Px(-5, -5));
    EXPECT_EQ(editor.Document.Objects().size(), 2u);
}
