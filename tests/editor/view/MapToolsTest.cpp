/*
 * Checks the map tools' core without a widget: which object a click finds, the heading from one
 * point to another, how an add copies a category, how RunToolSteps applies select, move, turn,
 * delete and add, and how panning and clearing change the view and the document. Each test gets
 * the fixture's fresh editor, places objects through it and reads the results back from the
 * document and the view. RunToolSteps takes the tool buttons, a screen point, a category for adds,
 * a string it names each step in and a refresh callback.
 */
#include <cmath>
#include "editor/core/model/EditorState.h"
#include <numbers>
#include "ViewFixture.h"
#include "editor/core/view/MapTools.h"
#include "editor/core/view/ViewMapping.h"

using namespace orvan;

using ToolsCoreTest = ViewTest;

// Ties go to the object placed first: a and b are both 10 m from the origin and a wins, while from
// (-1, 0) b is 9 m away against a's 11.
TEST_F(ToolsCoreTest, NearestSearchRules) {
    TCCat* c = Cat("c", 1, 2);
    // No object with a category: no candidate, however near.
    Place(nullptr, 0, 0);
    EXPECT_EQ(doc.Nearest({0, 0}), nullptr);
    TCObject* a = Place(c, 10, 0);
    TCObject* b = Place(c, -10, 0); // same distance from the origin, later
    TCObject* n = Place(c, 0, 30);
    EXPECT_EQ(doc.Nearest({0, 0}), a);
    EXPECT_EQ(doc.Nearest({-1, 0}), b);
    // n is 5 m off here, against about 26.9 m for a.
    EXPECT_EQ(doc.Nearest({0, 25}), n);
    // Far away but under 10000 m still selects; 10000 m and beyond does not.
    EXPECT_EQ(doc.Nearest({9000, 0}), a);
    // From a at (10, 0) this click is exactly 10000 m away, so the reach is strictly below 10000;
    // the next check is 9999.99 m off and still finds a.
    EXPECT_EQ(doc.Nearest({10010, 0}), nullptr);
    EXPECT_EQ(doc.Nearest({10009.99f, 0}), a);
}

// Headings are in half-turns from 0 to 2: +x is 0, -y is 0.5, -x is 1 and +y is 1.5, and a target
// on the origin itself gives 0.5.
TEST_F(ToolsCoreTest, HeadingTable) {
    const TWorldPos o{10, 20};
    const struct {
        float dx, dy, dir;
    } cases[] = {{0, 5, 1.5f},  {0, -5, 0.5f},  {0, 0, 0.5f},    {5, 0, 0.0f},  {-5, 0, 1.0f},
                 {5, 5, 1.75f}, {-5, 5, 1.25f}, {-5, -5, 0.75f}, {5, -5, 0.25f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HeadingTo(o, {o.X + c.dx, o.Y + c.dy}), c.dir) << c.dx << "," << c.dy;
    // A hair above, far to the right: just under 2 in 64 bits, 2 in the 32-bit heading.
    EXPECT_EQ(HeadingTo({0, 0}, {1e6f, 1e-3f}), 2.0f);
    // For (3, 1) the heading is 2 minus atan(1/3)/π, about 2 - 0.1024 = 1.8976.
    EXPECT_NEAR(HeadingTo({0, 0}, {3, 1}), 2 - std::atan(1.0 / 3) / std::numbers::pi, 1e-6);
}

// The new object starts at the given spot with heading 0 and the category's properties in their
// order; changing its hp afterwards leaves the category's value at 100, so the object holds its
// own copy.
TEST_F(ToolsCoreTest, AddCopiesDefaultPropertiesInOrder) {
    TCCat* c = Cat("tank", 1, 3);
    c->PropList.SetProp("hp", "100");
    c->PropList.SetProp("team", "2");
    TCObject* o = doc.AddAt(c, {1, 2});
    ASSERT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(o->Cat, c);
    EXPECT_EQ(o->Dir, 0);
    EXPECT_EQ(o->Pos.X, 1);
    ASSERT_EQ(o->Props->Count(), 2);
    EXPECT_EQ(o->Props->Items(0).Name, "hp");
    EXPECT_EQ(o->Props->Items(1).Value, "2");
    o->Props->SetProp("hp", "5");
    EXPECT_EQ(c->PropList.Items(0).Value, "100");
}

// Each successful run calls the refresh callback once, so four runs give four refreshes, and the
// step string keeps the name of the last step taken.
TEST_F(ToolsCoreTest, ToolStepsOutcomes) {
    TCCat* c = Cat("c", 1, 2);
    TCObject* near = Place(c, 0, 0);
    TCObject* far = Place(c, 300, 0);
    const QPoint atOrigin = WorldToScreen(view, {1, 0});
    int refreshes = 0;
    std::string step;
    auto run = [&](TToolButtons t, QPoint pt) {
        step.clear();
        RunToolSteps(editor, t, pt, nullptr, step, [&] { ++refreshes; });
    };
    doc.Select(far);
    run({.Select = true}, atOrigin);
    EXPECT_EQ(doc.Selected(), near);
    EXPECT_EQ(step, "selection");
    run({.Move = true}, WorldToScreen(view, {50, 60}));
    EXPECT_FLOAT_EQ(near->Pos.X, 50);
    EXPECT_EQ(step, "position change");
    // From (50, 60) to (50, 100) the target lies straight along +y, which is heading 1.5.
    run({.Turn = true}, WorldToScreen(view, {50, 100}));
    EXPECT_FLOAT_EQ(near->Dir, 1.5f);
    EXPECT_EQ(step, "orientation change");
    // Delete acts on the object nearest the click, not on the one selected before.
    doc.Select(near);
    run({.Select = true, .Delete = true}, WorldToScreen(view, {290, 0}));
    EXPECT_EQ(doc.Selected(), nullptr);
    ASSERT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(doc.Objects().front().get(), near);
    EXPECT_EQ(step, "removal");
    EXPECT_EQ(refreshes, 4);
    // Nothing within reach: nothing selected, so delete deletes nothing.
    view.ViewX1 = 20000;
    doc.Select(near);
    run({.Select = true, .Delete = true}, QPoint(0, 0));
    EXPECT_EQ(doc.Selected(), nullptr);
    EXPECT_EQ(doc.Objects().size(), 1u);
    // With nothing selected move and turn change nothing.
    run({.Move = true}, QPoint(0, 0));
    run({.Turn = true}, QPoint(0, 0));
    EXPECT_FLOAT_EQ(near->Pos.X, 50);
    // Neither the failed select and delete nor the idle move and turn called the refresh callback.
    EXPECT_EQ(refreshes, 4);
}

// Without a category no object is added, yet the step is still named add.
TEST_F(ToolsCoreTest, AddWithoutALeafAddsNothing) {
    std::string step;
    RunToolSteps(editor, {.Add = true}, QPoint(5, 5), nullptr, step, [] {});
    EXPECT_TRUE(doc.Objects().empty());
    EXPECT_EQ(step, "add");
}

// At 2 px/m a drag of 20 px right and 10 px up shifts the edges 10 m west and 5 m along the view's
// Y, from ±400 to -410..390 and -395..405; a pointer that has not moved returns false.
TEST_F(ToolsCoreTest, PanMovesTheViewWithThePointer) {
    view.Scale = 2.0;
    view.PanLast = QPoint(100, 100);
    EXPECT_FALSE(PanTo(view, QPoint(100, 100)));
    EXPECT_TRUE(PanTo(view, QPoint(120, 90))); // right and up
    EXPECT_FLOAT_EQ(view.ViewX1, -410);        // land further west comes into view
    EXPECT_FLOAT_EQ(view.ViewX2, 390);
    EXPECT_FLOAT_EQ(view.ViewY1, -395); // dragging up shows more south
    EXPECT_FLOAT_EQ(view.ViewY2, 405);
    EXPECT_EQ(view.PanLast, QPoint(120, 90));
}

TEST_F(ToolsCoreTest, DeleteAllEmptiesTheDocument) {
    Place(Cat("c", 1, 2), 0, 0);
    Place(nullptr, 1, 1);
    doc.Clear();
    EXPECT_TRUE(doc.Objects().empty());
}

// The refresh callback throws, and RunToolSteps lets the exception out with the step string naming
// the step it had reached; the category is added to CatsList only if absent, so the add has one to
// use.
TEST_F(ToolsCoreTest, StepNameTellsWhereAFailureCameFrom) {
    TCCat* c = Cat("c", 1, 2);
    const TCCat* registered = editor.Catalogue.CatsList->FindCat("stepcat");
    if (!registered) {
        auto r = std::make_unique<TCCat>();
        r->Name = "stepcat";
        registered = editor.Catalogue.CatsList->Add(std::move(r));
    }
    auto fail = [] { throw std::runtime_error("x"); };
    const struct {
        TToolButtons tools;
        const char* step;
    } cases[] = {{{.Add = true}, "add"},
                 {{.Select = true}, "selection"},
                 {{.Move = true}, "position change"},
                 {{.Turn = true}, "orientation change"}};
    for (const auto& k : cases) {
        // Each case places one more object at the origin and selects the first; the add case runs
        // first, so the object it appends is second in the list.
        Place(c, 0, 0);
        doc.Select(doc.Objects().front().get());
        std::string step;
        EXPECT_THROW(RunToolSteps(editor, k.tools, QPoint(3, 3), registered, step, fail),
                     std::runtime_error);
        EXPECT_EQ(step, k.step);
    }
    // The object the failing add appended stays in the document.
    EXPECT_EQ(doc.Objects().at(1)->Cat, registered);
}
