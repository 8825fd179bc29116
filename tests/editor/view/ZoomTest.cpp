/*
 * Checks the zoom logic: the track position for a scale and back, wheel steps about the cursor
 * point, the scale query and status texts and their parsing, and the full view with fixed zoom
 * steps. Each test starts from the fixture's default view, 1 px/m with edges at ±400 m.
 */
#include "ViewFixture.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/view/ViewMapping.h"
#include "editor/core/view/Zoom.h"
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

using ZoomCoreTest = ViewTest;

// The position is the scale times 100 rounded, halves to even (337.5 to 338, 12.5 to 12), then
// held between 1 and 2000; the way back divides by 100, and position 0 still gives 0.01.
TEST_F(ZoomCoreTest, TrackPositionRoundsAndClamps) {
    const struct {
        double scale;
        int pos;
    } cases[] = {{1.0, 100},   {1.5, 150}, {3.375, 338}, {25.65, 2000}, {30, 2000},   {0.00667, 1},
                 {0.00444, 1}, {0.0, 1},   {-3, 1},      {0.125, 12},   {1e300, 2000}};
    for (const auto& c : cases) EXPECT_EQ(TrackPositionFor(c.scale), c.pos) << c.scale;
    EXPECT_DOUBLE_EQ(ScaleFromTrack(338), 3.38);
    EXPECT_DOUBLE_EQ(ScaleFromTrack(0), 0.01);
}

// Each notch of -120 adds 0.24 px/m; a notch out from 0.6 would reach 0.36 but stops at the floor
// of 0.5.
TEST_F(ZoomCoreTest, WheelStepsByAFixedAmountWithAFloor) {
    EXPECT_TRUE(WheelZoom(view, 800, 800, -120));
    EXPECT_DOUBLE_EQ(view.Scale, 1.24);
    view.Scale = 0.6;
    WheelZoom(view, 800, 800, 120);
    EXPECT_DOUBLE_EQ(view.Scale, 0.5);
}

TEST_F(ZoomCoreTest, WheelKeepsTheCursorPointInPlace) {
    view.CursorWorld = {100, -200};
    const QPoint before = WorldToScreen(view, view.CursorWorld);
    // Two notches in; the view's width must then equal the 800 px box over the new scale.
    WheelZoom(view, 800, 800, -240);
    EXPECT_NEAR(view.ViewX2 - view.ViewX1, 800 / view.Scale, 1e-3);
    const QPoint after = WorldToScreen(view, view.CursorWorld);
    EXPECT_NEAR(after.x(), before.x(), 1);
    EXPECT_NEAR(after.y(), before.y(), 1);
}

// The cursor point is still at its default here, so the world origin keeps its screen place at
// (100, 300).
TEST_F(ZoomCoreTest, WheelBeforeAnyMoveZoomsAboutTheOrigin) {
    view.ViewX1 = -100;
    view.ViewX2 = 700; // origin at (100, 300)
    view.ViewY1 = -300;
    view.ViewY2 = 500;
    WheelZoom(view, 800, 800, -120);
    EXPECT_EQ(WorldToScreen(view, {0, 0}), QPoint(100, 300));
}

// A box with zero width or height returns false and leaves the scale and edges as they were.
TEST_F(ZoomCoreTest, WheelWithoutBoxAreaDoesNothing) {
    EXPECT_FALSE(WheelZoom(view, 0, 800, 120));
    EXPECT_FALSE(WheelZoom(view, 800, 0, -120));
    EXPECT_DOUBLE_EQ(view.Scale, 1.0);
    EXPECT_FLOAT_EQ(view.ViewX1, -400);
}

// The query shows four decimals and the status two, both with the set comma; a failed parse leaves
// the given value untouched, and zero or negative scales fail just like text that is no number.
TEST_F(ZoomCoreTest, ScaleQueryTextAndAnswer) {
    vcl::ScopedFormatSettings fs(',');
    view.Scale = 3.14159265;
    EXPECT_EQ(ScaleQueryText(view), "3,1416");
    view.Scale = 1.004;
    EXPECT_EQ(ScaleStatusText(view), "1,00 px/m");
    double s = 7;
    EXPECT_TRUE(ParseScaleAnswer("2,5", s));
    EXPECT_DOUBLE_EQ(s, 2.5);
    for (const char* bad : {"2.5", "abc", "", "0", "-1", "0,0"}) {
        s = 7;
        EXPECT_FALSE(ParseScaleAnswer(bad, s)) << bad;
        EXPECT_EQ(s, 7);
    }
}

TEST_F(ZoomCoreTest, FullViewAndSteps) {
    view.Scale = 3;
    view.ViewX1 = 5;
    FullView(view);
    EXPECT_DOUBLE_EQ(view.Scale, 0.7);
    EXPECT_FLOAT_EQ(view.ViewX1, -400);
    EXPECT_FLOAT_EQ(view.ViewY2, 400);
    ZoomIn(view);
    EXPECT_DOUBLE_EQ(view.Scale, 1.05);
    ZoomOut(view);
    EXPECT_DOUBLE_EQ(view.Scale, 0.7);
}
