// Zoom far in through the menu: the map box takes the whole map's size in pixels, only
// the part in view is drawn, and what scrolls into view shows the map there.
#include "MainFrmFixture.h"
#include "editor/core/model/EditorState.h"

using namespace orvan;

namespace {

class HighZoomTest : public MainFrmTest {
protected:
    // A bot heading west: the circle's east point and the centre are its pen, the middle
    // between them the relief.
    void ExpectDrawn(const TCObject* o) {
        const QPoint c = WorldToScreen(editor.View, o->Pos);
        const int r = MetresToPx(editor.View, 3);
        SCOPED_TRACE("at " + std::to_string(c.x()) + "," + std::to_string(c.y()));
        EXPECT_EQ(Shown(c + QPoint(r, 0)), qRgb(0, 0, 255));
        EXPECT_EQ(Shown(c), qRgb(0, 0, 255));
        EXPECT_EQ(Shown(c + QPoint(r / 2, r / 3)), qRgb(20, 140, 60));
        EXPECT_EQ(Shown(c + QPoint(r + 1, 0)), qRgb(20, 140, 60));
    }
    void ExpectInViewOnly(double scale, int side) {
        EXPECT_DOUBLE_EQ(editor.View.Scale, scale);
        EXPECT_EQ(frm->DrawBox->size(), QSize(side, side));
        EXPECT_EQ(ErrorBoxes(), 0u);
        EXPECT_EQ(Panel(2), "Zaznaczony objekt:");                 // the wait state ended
        const QSize client = frm->Scroller->maximumViewportSize(); // inside its frame
        EXPECT_LE(frm->DrawBox->Bitmap().width(), client.width());
        EXPECT_LE(frm->DrawBox->Bitmap().height(), client.height());
    }
};

} // namespace

TEST_F(HighZoomTest, TheMenuZoomsTo14And17AndThenTo20AndTheMapShowsWhereverItScrolls) {
    const TCObject* corner = Place(tank, -390, 390, 1.0f); // near the top-left corner
    const TCObject* middle = Place(tank, 12.5f, -7.25f, 1.0f);
    const TCObject* far = Place(tank, 388, -389, 1.0f); // near the bottom-right corner
    const struct {
        const char* answer;
        double scale;
        int side;
    } steps[] = {{"14", 14.0, 11200}, {"17,1", 17.1, 13680}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.answer);
        dialogs.QueryAnswers.push_back({true, s.answer});
        frm->Ustaw1->trigger();
        QApplication::processEvents();
        ExpectInViewOnly(s.scale, s.side);
        for (const TCObject* o : {corner, middle, far}) ExpectDrawn(o);
    }
    frm->Zwiksz1->trigger(); // 25.65, which the track stops at 20
    QApplication::processEvents();
    ExpectInViewOnly(20.0, 16000);
    for (const TCObject* o : {far, middle, corner}) ExpectDrawn(o);
}

// Far beyond 20 px/m: a box of 8,000,000 pixels a side still draws at the cost of its
// part in view; only a box larger than a widget can be is refused.
TEST_F(HighZoomTest, TenThousandPixelsAMetreDrawAndTheWidgetLimitIsReported) {
    const TCObject* middle = Place(tank, 12.5f, -7.25f, 1.0f);
    dialogs.QueryAnswers.push_back({true, "20"}); // the track at its end: nothing snaps
    frm->Ustaw1->trigger();
    dialogs.QueryAnswers.push_back({true, "10000"});
    frm->Ustaw1->trigger();
    QApplication::processEvents();
    ExpectInViewOnly(10000.0, 8000000);
    ExpectDrawn(middle);
    dialogs.QueryAnswers.push_back({true, "30000"}); // 24,000,000 a side
    frm->Ustaw1->trigger();
    EXPECT_EQ(ErrorBoxes(), 1u);
    EXPECT_EQ(Panel(2), "Proszę zaczekaj...");
}
