// Zoom commands, the wheel over the map and the zoom track's feedback.
#include "MainFrmFixture.h"
#include "editor/core/model/EditorState.h"

using namespace orvan;

// A small view keeps the boxes small at any scale these tests reach.
class ZoomGuiTest : public MainFrmTest {
protected:
    // Narrows the view to a 10 by 10 world square, so that even at 30 px/m the box is only 300 px,
    // as the track-limit test checks.
    void SetUp() override {
        MainFrmTest::SetUp();
        auto& view = editor.View;
        view.ViewX1 = -5;
        view.ViewY1 = -5;
        view.ViewX2 = 5;
        view.ViewY2 = 5;
    }
    int Track() const { return frm->ZoomTrack->value(); }
    // Runs fn and returns how many maps it drew.
    template <class F> int Drawn(F fn) {
        const int before = MapsDrawn();
        fn();
        return MapsDrawn() - before;
    }
};

// Each zoom-in multiplies by 1.5: 1 to 1.5 to 2.25 to 3.375, which the track rounds to 338 and
// snaps the scale to 3.38. Two maps per step are expected, one from the command and one from the
// track's snap.
TEST_F(ZoomGuiTest, ZoomInSequenceSnapsToTheTrack) {
    const struct {
        double scale;
        int track, maps;
    } steps[] = {{1.5, 150, 2}, {2.25, 225, 2}, {3.38, 338, 2}};
    for (const auto& s : steps) {
        EXPECT_EQ(Drawn([&] { frm->Zwiksz1->trigger(); }), s.maps) << s.scale;
        EXPECT_DOUBLE_EQ(editor.View.Scale, s.scale);
        EXPECT_EQ(Track(), s.track);
    }
    EXPECT_EQ(Panel(1), "3,38 px/m");
}

// 17.1 times 1.5 is 25.65, past the track's 2000 limit, so the track clamps and the scale snaps to
// 20. From 20 the next step gives 30 with the track already at 2000, so there is no snap and only
// one map is drawn.
TEST_F(ZoomGuiTest, TheTrackStopsAt2000AndTheScaleGoesOn) {
    editor.View.Scale = 17.1;
    frm->UpdateMap();
    EXPECT_EQ(Track(), 1710);
    frm->Zwiksz1Click(nullptr);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 20.0);
    EXPECT_EQ(Drawn([&] { frm->Zwiksz1Click(nullptr); }), 1);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 30.0);
    EXPECT_EQ(Track(), 2000);
    EXPECT_EQ(frm->DrawBox->size(), QSize(300, 300));
}

TEST_F(ZoomGuiTest, ZoomOutNeverReachesZero) {
    editor.View.Scale = 0.01;
    frm->UpdateMap();
    EXPECT_EQ(Track(), 1);
    // 0.01 divided by 1.5 gives 0.00667, which rounds to track 1 where the track already sits, so
    // the scale is not snapped back to 0.01.
    frm->Zmniejsz1->trigger();
    EXPECT_NEAR(editor.View.Scale, 0.00667, 1e-5);
    frm->Zmniejsz1->trigger();
    EXPECT_NEAR(editor.View.Scale, 0.00444, 1e-5); // would round to track 0; the track stays at 1
    EXPECT_EQ(Track(), 1);
    EXPECT_EQ(ErrorBoxes(), 0u);
}

TEST_F(ZoomGuiTest, QueryAsksWithFiveDigitsAndTakesTheAnswer) {
    editor.View.Scale = 3.14159265;
    frm->UpdateMap(); // track 314 -> 3.14
    // Set again after UpdateMap snapped it to 3.14, so the prompt shows the unsnapped value to
    // five digits with a decimal comma.
    editor.View.Scale = 3.14159265;
    dialogs.QueryAnswers.push_back({true, "1,004"});
    const int maps = Drawn([&] { frm->Ustaw1->trigger(); });
    const auto& q = dialogs.Calls.back();
    EXPECT_EQ(q.Kind, "query");
    EXPECT_EQ(q.Caption, "Ustawianie powiększenia");
    EXPECT_EQ(q.Text, "Wprowadź powiększenie (px/m):");
    EXPECT_EQ(q.Value, "3,1416");
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0); // the track moved from 314 to 100 and snapped it
    EXPECT_EQ(maps, 2);
    // Track already at 100: 1.004 stays off the grid.
    dialogs.QueryAnswers.push_back({true, "1,004"});
    EXPECT_EQ(Drawn([&] { frm->Ustaw1Click(nullptr); }), 1);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.004);
    EXPECT_EQ(Panel(1), "1,00 px/m");
}

TEST_F(ZoomGuiTest, QueryRefusesNonNumbersAndScalesAtOrBelowZero) {
    // "1.5" is refused for its decimal point, and "0", "-2" and "0,0" for being at or below zero.
    // Each refusal still draws one map.
    for (const char* bad : {"abc", "1.5", "0", "-2", "0,0"}) {
        dialogs.QueryAnswers.push_back({true, bad});
        EXPECT_EQ(Drawn([&] { frm->Ustaw1Click(nullptr); }), 1) << bad;
        const auto& box = dialogs.Calls.back();
        EXPECT_EQ(box.Kind, "message") << bad;
        EXPECT_EQ(box.Text, "Błędna wartość powiększenia.");
        EXPECT_EQ(box.Caption, "Błąd!");
        EXPECT_EQ(box.Icon, vcl::TMsgIcon::Error);
        EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0) << bad;
    }
    // A cancelled query leaves the scale alone even with a valid number in its text.
    dialogs.QueryAnswers.push_back({false, "7"});
    EXPECT_EQ(Drawn([&] { frm->Ustaw1Click(nullptr); }), 1);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.0);
}

// 560 px at 0.7 px/m covers 800 world units, so the default square runs from -400.
TEST_F(ZoomGuiTest, FullViewGivesTheDefaultSquare) {
    editor.View.Scale = 2;
    frm->FullViewBtn->click();
    EXPECT_DOUBLE_EQ(editor.View.Scale, 0.7);
    EXPECT_EQ(Track(), 70);
    EXPECT_EQ(frm->DrawBox->size(), QSize(560, 560));
    EXPECT_FLOAT_EQ(editor.View.ViewX1, -400);
}

// Widens the view to 100 world units, so the box is 100 px at 1 px/m.
class WheelTest : public ZoomGuiTest {
protected:
    void SetUp() override {
        ZoomGuiTest::SetUp();
        auto& view = editor.View;
        view.ViewX1 = -50;
        view.ViewY1 = -50;
        view.ViewX2 = 50;
        view.ViewY2 = 50; // a 100 px box at 1 px/m
        frm->UpdateMap();
    }
};

// Each notch adds 0.24 to the scale rather than multiplying it, so two notches from 1.0 give 1.48.
TEST_F(WheelTest, NotchTowardsTheUserZoomsIn) {
    // A turn before any pointer move zooms about world (0, 0), the box's centre.
    Wheel(-120);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.24);
    EXPECT_EQ(frm->DrawBox->size(), QSize(100, 100));
    EXPECT_EQ(WorldToScreen(editor.View, {0, 0}), QPoint(50, 50));
}

// 0.6 less one notch would be 0.36, but the wheel stops at 0.5.
TEST_F(WheelTest, NotchAwayFromTheUserStopsAtHalf) {
    editor.View.Scale = 0.6;
    auto& view = editor.View;
    view.ViewX1 = -50;
    view.ViewY1 = -50;
    view.ViewX2 = 50;
    view.ViewY2 = 50;
    frm->UpdateMap();
    Wheel(120);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 0.5);
}

TEST_F(WheelTest, AboutThePointerAndNothingWithoutABox) {
    Move(QPoint(20, 30));
    const TWorldPos anchor = editor.View.CursorWorld;
    Wheel(-240);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.48);
    EXPECT_NEAR(WorldToScreen(editor.View, anchor).x(), 20, 1);
    EXPECT_NEAR(WorldToScreen(editor.View, anchor).y(), 30, 1);
    // With a zero-width box, a turn draws nothing and changes neither the scale nor the view.
    frm->DrawBox->resize(0, 100);
    const float x1 = editor.View.ViewX1;
    EXPECT_EQ(Drawn([&] { Wheel(-120); }), 0);
    EXPECT_DOUBLE_EQ(editor.View.Scale, 1.48);
    EXPECT_FLOAT_EQ(editor.View.ViewX1, x1);
}
