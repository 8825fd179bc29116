// A redraw drawn part by part, or shrunk, shows pixel for pixel what the one bitmap of
// the whole box shows.
#include <random>
#include "ViewFixture.h"
#include "editor/core/view/MapRenderer.h"
#include "tests/support/WholeMapBitmap.h"
#include "editor/core/view/MapScene.h"

using namespace orvan;

namespace {

// A crowd of every kind over a 200 m square at 1.3 px/m, reaching over its edges, on a
// relief with a different colour in every pixel.
class SceneTest : public ViewTest {
protected:
    // The view spans 200 m each way, so at 1.3 px/m the scene box is 200 × 1.3 = 260 px a side, as
    // the first test asserts.
    void SetUp() override {
        ViewTest::SetUp();
        view.ViewX1 = -130;
        view.ViewY1 = -90;
        view.ViewX2 = 70;
        view.ViewY2 = 110;
        view.Scale = 1.3;
        // Each relief pixel gets its own red and green from its x and y, both below 161, so a
        // relief pixel drawn in the wrong place shows a different colour.
        relief = QImage(161, 161, QImage::Format_RGB32);
        for (int y = 0; y < 161; ++y)
            for (int x = 0; x < 161; ++x) relief.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        // Fixed seeds give the same 400 objects every run; positions from -140 to 120 reach past
        // every view edge, radii include negative values and i % 7 cycles through kinds 0 to 6.
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-140, 120), dir(0, 2), radius(-4, 30);
        for (int i = 0; i < 400; ++i)
            Place(Cat("k", uint8_t(i % 7), radius(rng)), pos(rng), pos(rng), dir(rng));
        // Selecting one object puts the selection's drawing into every compared image as well.
        doc.Select(doc.Objects()[17].get());
        scene = MakeScene(view, doc.Objects(), doc.Selected(), &relief);
        whole = QImage(scene.Box, QImage::Format_RGB32);
        // The reference bitmap is the scene drawn in one piece from the origin; the other tests
        // compare against it.
        DrawScenePart(scene, whole, QPoint(0, 0));
    }
    QImage relief, whole;
    TMapScene scene;
};

} // namespace

// The scene must match the direct pipeline: background with the relief, then the objects with the
// selection, on a bitmap of MapBoxSize.
TEST_F(SceneTest, TheWholeIsWhatTheWholeBitmapRedrawGives) {
    ASSERT_EQ(scene.Box, QSize(260, 260));
    QImage box(MapBoxSize(view), QImage::Format_RGB32);
    DrawBackground(view, box, &relief);
    DrawObjects(view, box, doc.Objects(), doc.Selected());
    EXPECT_EQ(whole, box);
}

TEST_F(SceneTest, EveryPartShowsItsShareOfTheWhole) {
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> at(0, 259), side(1, 120);
    for (int i = 0; i < 60; ++i) {
        // Corners run up to 259 and sides from 1 upward, so clipping to the box never leaves an
        // empty rectangle.
        const QRect r =
            QRect(at(rng), at(rng), side(rng), side(rng)) & QRect(QPoint(0, 0), scene.Box);
        QImage part(r.size(), QImage::Format_RGB32);
        // The part's own pixel (0, 0) stands for the scene pixel at the rectangle's top-left.
        DrawScenePart(scene, part, r.topLeft());
        ASSERT_EQ(part, whole.copy(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

TEST_F(SceneTest, ShrunkItShowsTheWholePixelUnderEachCentre) {
    for (const QSize shown :
         {QSize(259, 259), QSize(130, 130), QSize(97, 61), QSize(1, 1), QSize(260, 17)}) {
        const QImage small = DrawSceneShrunk(scene, shown);
        ASSERT_EQ(small.size(), shown);
        for (int j = 0; j < shown.height(); ++j)
            for (int i = 0; i < shown.width(); ++i) {
                // Each shown pixel must be exactly the whole pixel that SampledPixel picks on a
                // 260 px side, with no blending of neighbours.
                const int x = SampledPixel(i, shown.width(), 260),
                          y = SampledPixel(j, shown.height(), 260);
                ASSERT_EQ(small.pixel(i, j), whole.pixel(x, y))
                    << shown.width() << "x" << shown.height() << " at " << i << "," << j;
            }
    }
}
