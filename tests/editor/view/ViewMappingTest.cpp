/*
 * Checks the mapping between world metres and screen pixels, starting from the default view with
 * edges at ±400 m and 1 px/m: rounding of lengths, positions and their round trip, the bitmap box
 * size and its limits, and heading angles. MetresToPx rounds a length times Scale to whole pixels;
 * WorldToScreen measures x from ViewX1 and y from -ViewY1 with world Y flipped.
 */
#include <cmath>
#include "editor/core/model/EditorState.h"
#include <numbers>
#include "ViewFixture.h"
#include "editor/core/view/MapRenderer.h"
#include "editor/core/view/ViewMapping.h"

using namespace orvan;

using MappingTest = ViewTest;

// Halves go to the even neighbour in both signs; at 0.5 px/m the scale is applied before rounding.
TEST_F(MappingTest, MetresToPxRoundsHalvesToEven) {
    const struct {
        double m;
        int px;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2}, {3.5, 4}, {-0.5, 0},
                 {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& c : cases) EXPECT_EQ(MetresToPx(view, c.m), c.px) << c.m;
    view.Scale = 0.5;
    EXPECT_EQ(MetresToPx(view, 5), 2); // 2.5 -> 2
    EXPECT_EQ(MetresToPx(view, 7), 4); // 3.5 -> 4
}

TEST_F(MappingTest, WorldToScreenUsesTheViewEdges) {
    EXPECT_EQ(WorldToScreen(view, {view.ViewX1 + 2.5f, 400}).x(), 2);
    EXPECT_EQ(WorldToScreen(view, {view.ViewX1 + 3.5f, 400}).x(), 4);
    // World (0, 0) is 400 m from both edges, giving (400, 400); world Y 400 gives -400 - (-400) =
    // 0 on screen, so north is up.
    EXPECT_EQ(WorldToScreen(view, {0, 0}), QPoint(400, 400));
    EXPECT_EQ(WorldToScreen(view, {-400, 400}), QPoint(0, 0));
    EXPECT_EQ(WorldToScreen(view, {400, -400}), QPoint(800, 800));
    const TWorldPos tl = ScreenToWorld(view, {0, 0});
    EXPECT_FLOAT_EQ(tl.X, view.ViewX1);
    EXPECT_FLOAT_EQ(tl.Y, -view.ViewY1);
}

// Back and forth each coordinate may move by at most half a pixel in metres, 1 / (2 × Scale), plus
// a little float slack; at 0.01 px/m that is 50 m.
TEST_F(MappingTest, RoundTripStaysWithinHalfAPixel) {
    for (double s : {1.0, 0.7, 2.25, 0.01, 13.0}) {
        view.Scale = s;
        view.ViewX1 = -123.4f;
        view.ViewY1 = -50.25f;
        for (float x = -300; x <= 300; x += 17.37f) {
            const TWorldPos p{x, x * 0.61f - 20};
            const TWorldPos back = ScreenToWorld(view, WorldToScreen(view, p));
            EXPECT_LE(std::fabs(back.X - p.X), 1 / (2 * s) + 1e-3) << s << " " << x;
            EXPECT_LE(std::fabs(back.Y - p.Y), 1 / (2 * s) + 1e-3) << s << " " << x;
        }
    }
}

// The box is the view's width times Scale, 800 × 0.7 = 560 here, and swapped edges still give a
// positive size.
TEST_F(MappingTest, DefaultBoxAndReliefRectangle) {
    EXPECT_EQ(MapBoxSize(view), QSize(800, 800));
    const TReliefRect r = ReliefSourceRect(view);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 160);
    EXPECT_EQ(r.Bottom, 160);
    view.Scale = 0.7;
    EXPECT_EQ(MapBoxSize(view), QSize(560, 560));
    // A view upside down still gets a box of positive size.
    std::swap(view.ViewX1, view.ViewX2);
    EXPECT_EQ(MapBoxSize(view), QSize(560, 560));
}

// At 20971.5 px/m the 800 m view is 16,777,200 px a side and is accepted; at 20972 it would be
// 16,777,600 and throws, so the limit lies between the two.
TEST_F(MappingTest, BoxSizeRefusesZeroNegativeAndHugeScales) {
    for (double s : {0.0, -1.0, 1e6, 1e300, double(INFINITY), double(NAN)}) {
        view.Scale = s;
        EXPECT_THROW(MapBoxSize(view), std::exception) << s;
    }
    // Only the part in view is drawn: any box fits that a widget can be.
    view.Scale = 20.0;
    EXPECT_EQ(MapBoxSize(view), QSize(16000, 16000));
    view.Scale = 20971.5; // 16,777,200 a side
    EXPECT_EQ(MapBoxSize(view), QSize(16777200, 16777200));
    view.Scale = 20972.0; // 16,777,600 a side: more than a widget can be
    EXPECT_THROW(MapBoxSize(view), std::exception);
    view.Scale = 10.0;
    EXPECT_EQ(MapBoxSize(view), QSize(8000, 8000));
}

// The angle is the heading times -π, so a heading of 0.5 gives -π/2.
TEST_F(MappingTest, DirToAngleTurnsClockwise) {
    EXPECT_FLOAT_EQ(DirToAngle(0.5f), static_cast<float>(-std::numbers::pi / 2));
    EXPECT_FLOAT_EQ(DirToAngle(1.0f), static_cast<float>(-std::numbers::pi));
    EXPECT_FLOAT_EQ(DirToAngle(0.0f), 0.0f);
}
