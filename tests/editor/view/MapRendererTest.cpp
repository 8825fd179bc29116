#include "ViewFixture.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/view/MapRaster.h"
#include "editor/core/view/MapRenderer.h"
#include "tests/support/WholeMapBitmap.h"
#include "editor/core/view/ViewMapping.h"

using namespace orvan;

namespace {
const QRgb kOrange = qRgb(240, 120, 0);
const QRgb kWhite = qRgb(255, 255, 255);
} // namespace

// A 100 by 100 box over x 0..100, y 100..0 at 1 px/m: world (x, y) is pixel (x, 100 - y).
class RenderTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        view.ViewX1 = 0;
        view.ViewX2 = 100;
        view.ViewY1 = -100;
        view.ViewY2 = 0;
    }
    QImage Render(const QImage* relief = nullptr) {
        QImage box(MapBoxSize(view), QImage::Format_RGB32);
        DrawBackground(view, box, relief);
        DrawObjects(view, box, doc.Objects(), doc.Selected());
        return box;
    }
};

TEST_F(RenderTest, CirclePenFollowsTheKind) {
    const QRgb colours[] = {qRgb(0, 0, 0),   qRgb(0, 0, 255),   qRgb(255, 255, 0), qRgb(0, 255, 0),
                            qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(0, 0, 0)};
    for (uint8_t kind = 0; kind <= 6; ++kind) {
        doc.Clear();
        // Heading 1 points west, so the east point of the circle is the circle alone.
        Place(Cat("k", kind, 10), 50, 50, 1.0f);
        const QImage img = Render();
        EXPECT_EQ(img.pixel(60, 50), colours[kind]) << int(kind);
        EXPECT_EQ(img.pixel(50, 40), colours[kind]) << int(kind);
        EXPECT_EQ(img.pixel(55, 45), kOrange) << int(kind); // outline only
    }
}

TEST_F(RenderTest, SelectedObjectGetsWhiteRingOfHalfTheRadius) {
    TCObject* o = Place(Cat("b", 1, 3), 50, 50, 1.0f);
    QImage img = Render();
    EXPECT_EQ(img.pixel(52, 50), kOrange);
    doc.Select(o);
    img = Render();
    EXPECT_EQ(img.pixel(53, 50), qRgb(0, 0, 255)); // radius 3
    EXPECT_EQ(img.pixel(52, 50), kWhite);          // Round(1.5) = 2
    EXPECT_EQ(img.pixel(50, 52), kWhite);
}

TEST_F(RenderTest, HeadingLinePointsClockwiseFromEast) {
    struct {
        float dir;
        int dx, dy;
    } cases[] = {{0, 1, 0}, {0.5f, 0, 1}, {1.0f, -1, 0}, {1.5f, 0, -1}};
    for (const auto& c : cases) {
        doc.Clear();
        Place(Cat("p", 4, 10), 50, 50, c.dir);
        const QImage img = Render();
        const QRgb red = qRgb(255, 0, 0);
        EXPECT_EQ(img.pixel(50 + 5 * c.dx, 50 + 5 * c.dy), red) << c.dir;
        EXPECT_EQ(img.pixel(50 - 5 * c.dx, 50 - 5 * c.dy), kOrange) << c.dir;
        EXPECT_EQ(img.pixel(50 + 5 * c.dy, 50 + 5 * c.dx), kOrange) << c.dir;
        EXPECT_EQ(img.pixel(50 - 5 * c.dy, 50 - 5 * c.dx), kOrange) << c.dir;
    }
}

TEST_F(RenderTest, OnlyTheCentreDecidesWhetherAnObjectIsDrawn) {
    Place(Cat("b", 1, 10), 100, 30, 0.5f); // centre exactly on the right edge, pixel (100, 70)
    Place(Cat("b", 1, 10), 101, 70, 0.5f); // one pixel further
    Place(Cat("b", 1, 10), 30, -1, 1.0f);  // one pixel below the bottom edge
    const QImage img = Render();
    EXPECT_EQ(img.pixel(90, 70), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(91, 30), kOrange);
    EXPECT_EQ(img.pixel(30, 91), kOrange);
}

TEST_F(RenderTest, NullAndMissingCategoriesAreNotDrawnEvenWhenSelected) {
    Place(Cat("null", 1, 10), 30, 50);
    doc.Select(Place(nullptr, 70, 50));
    Place(Cat("Null", 1, 10), 50, 20, 1.0f); // case counts: this one is drawn
    const QImage img = Render();
    for (int x = 0; x < img.width(); ++x)
        if (x < 35 || x > 65) {
            for (int y = 35; y < 65; ++y) ASSERT_EQ(img.pixel(x, y), kOrange) << x << "," << y;
        }
    EXPECT_EQ(img.pixel(60, 80), qRgb(0, 0, 255));
}

TEST_F(RenderTest, ReliefIsStretchedOverTheBoxFromItsSourceRectangle) {
    view.ViewX1 = -400;
    view.ViewY1 = -400;
    view.ViewX2 = 400;
    view.ViewY2 = 400;
    QImage relief(161, 161, QImage::Format_RGB32);
    for (int y = 0; y < 161; ++y)
        for (int x = 0; x < 161; ++x) relief.setPixel(x, y, qRgb(x, y, 7));
    const QImage img = Render(&relief);
    ASSERT_EQ(img.size(), QSize(800, 800));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 7));
    EXPECT_EQ(img.pixel(4, 4), qRgb(0, 0, 7));
    EXPECT_EQ(img.pixel(5, 9), qRgb(1, 1, 7));
    EXPECT_EQ(img.pixel(799, 402), qRgb(159, 80, 7));
}

TEST_F(RenderTest, BackgroundStaysWhereTheViewLeavesTheRelief) {
    // x from -800: source columns -81..80, the west half lies off the relief.
    view.ViewX1 = -800;
    view.ViewY1 = -400;
    view.ViewX2 = 0;
    view.ViewY2 = 400;
    QImage relief(161, 161, QImage::Format_RGB32);
    relief.fill(qRgb(10, 20, 30));
    const QImage img = Render(&relief);
    EXPECT_EQ(img.pixel(10, 400), kOrange);
    EXPECT_EQ(img.pixel(790, 400), qRgb(10, 20, 30));
}

// One selected bot of radius 5 heading east in a 13 by 13 box: kind circle, the white
// ring of Round(2.5) = 2 pixels, the heading line from the centre to the circle over it.
TEST_F(RenderTest, SmallBoxPixelByPixel) {
    view.ViewX1 = 0;
    view.ViewX2 = 13;
    view.ViewY1 = -13;
    view.ViewY2 = 0;
    doc.Select(Place(Cat("b", 1, 5), 6, 7, 0));
    const char* const expected[] = {
        ".............", "....BBBBB....", "...B.....B...", "..B.......B..", ".B...WWW...B.",
        ".B..W...W..B.", ".B..W.BBBBBB.", ".B..W...W..B.", ".B...WWW...B.", "..B.......B..",
        "...B.....B...", "....BBBBB....", ".............",
    };
    const QImage img = Render();
    ASSERT_EQ(img.size(), QSize(13, 13));
    for (int y = 0; y < 13; ++y) {
        std::string row;
        for (int x = 0; x < 13; ++x) {
            const QRgb p = img.pixel(x, y);
            row += p == kOrange ? '.' : p == kWhite ? 'W' : p == qRgb(0, 0, 255) ? 'B' : '?';
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

// Circles and lines that the box's edge cuts show exactly the part of the whole figure
// that lies inside: the same objects drawn in a box larger by 100 px on every side,
// cut back to the small box, give the same pixels.
TEST_F(RenderTest, EdgesCutTheWholeFigure) {
    const float radii[] = {1, 3, 10, 49, 150, -7, 0.4f};
    const float spots[][2] = {{0, 100}, {100, 0}, {100, 100}, {0, 0}, {2, 50}, {99, 3}, {50, 50}};
    int i = 0;
    for (float r : radii)
        for (const auto& s : spots) {
            Place(Cat("k", uint8_t(i % 6), r), s[0], s[1], 0.37f * float(i));
            ++i;
        }
    doc.Select(doc.Objects()[12].get());
    const QImage small = Render();
    view.ViewX1 = -100;
    view.ViewX2 = 200;
    view.ViewY1 = -200;
    view.ViewY2 = 100;
    const QImage whole = Render();
    ASSERT_EQ(whole.size(), QSize(300, 300));
    EXPECT_EQ(small, whole.copy(100, 100, 100, 100));
}

TEST_F(RenderTest, NegativeRadiusDrawsTheCircleOfItsSize) {
    doc.Select(Place(Cat("b", 1, -10), 50, 50, 0));
    const QImage img = Render();
    for (const QPoint p : {QPoint(60, 50), QPoint(40, 50), QPoint(50, 40), QPoint(50, 60)})
        EXPECT_EQ(img.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(55, 50), kWhite);          // ring of radius 5
    EXPECT_EQ(img.pixel(47, 50), qRgb(0, 0, 255)); // the line, pointing back
    EXPECT_EQ(img.pixel(57, 50), kOrange);
}

// A circle that cannot reach the box leaves no pixel; the heading line still runs
// from the centre to the box's edge.
TEST_F(RenderTest, HugeRadiusLeavesOnlyTheHeadingLine) {
    for (float r : {1e6f, 1e9f}) {
        doc.Clear();
        Place(Cat("b", 1, r), 50, 50, 0);
        const QImage img = Render();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(img.pixel(x, y), y == 50 && x >= 50 ? qRgb(0, 0, 255) : kOrange)
                    << r << ": " << x << "," << y;
    }
}

TEST_F(RenderTest, ZeroRadiusShowsTheCentrePixelOnly) {
    Place(Cat("b", 1, 0), 50, 50, 0.5f);
    const QImage img = Render();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(img.pixel(x, y), x == 50 && y == 50 ? qRgb(0, 0, 255) : kOrange)
                << x << "," << y;
}

TEST(DrawCircleTest, BoundsRunFromMinusToPlusRadius) {
    QImage img(21, 21, QImage::Format_RGB32);
    img.fill(Qt::white);
    TBoxCanvas canvas(img);
    canvas.pen = qRgb(0, 0, 0);
    DrawCircle(canvas, 10, 10, 4);
    EXPECT_EQ(img.pixel(6, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(14, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(10, 6), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(5, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 255, 255));
}
