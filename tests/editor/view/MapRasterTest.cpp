// Outlines drawn into a part of a box show exactly the pixels of the whole outline that
// fall inside the part, whatever the part, the size or the place of the outline.
#include <gtest/gtest.h>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include "editor/core/view/MapRaster.h"

using namespace orvan;

namespace {

using TPixels = std::set<std::pair<int64_t, int64_t>>;

// The outlines walked step by step over the whole figure, as a plain midpoint circle and
// Bresenham line do.
TPixels WholeCircle(int64_t cx, int64_t cy, int64_t r) {
    TPixels out;
    r = std::llabs(r);
    if (r == 0) return out;
    int64_t x = 0, y = r, d = 1 - r;
    while (x <= y) {
        for (int sx : {1, -1})
            for (int sy : {1, -1}) {
                out.insert({cx + sx * x, cy + sy * y});
                out.insert({cx + sx * y, cy + sy * x});
            }
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return out;
}

TPixels WholeLine(int64_t x, int64_t y, int64_t x1, int64_t y1) {
    TPixels out;
    const int64_t dx = std::llabs(x1 - x), dy = std::llabs(y1 - y);
    const int sx = x1 > x ? 1 : x1 < x ? -1 : 0, sy = y1 > y ? 1 : y1 < y ? -1 : 0;
    int64_t err = dx - dy;
    for (;;) {
        out.insert({x, y});
        if (x == x1 && y == y1) return out;
        const int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

// What a part of w by h pixels from (left, top) shows of the pixels.
TPixels Cut(const TPixels& all, int64_t left, int64_t top, int w, int h) {
    TPixels out;
    for (const auto& p : all)
        if (p.first >= left && p.first < left + w && p.second >= top && p.second < top + h)
            out.insert(p);
    return out;
}

TPixels Drawn(const QImage& img, int64_t left, int64_t top) {
    TPixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(0, 0, 0)) out.insert({left + x, top + y});
    return out;
}

struct TPart {
    QImage img;
    TBoxCanvas canvas;
    TPart(QPoint origin, int w, int h)
        : img(w, h, QImage::Format_RGB32), canvas((img.fill(Qt::white), img), origin) {
        canvas.pen = qRgb(0, 0, 0);
    }
};

} // namespace

TEST(MapRasterTest, APartShowsExactlyItsShareOfEveryCircle) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> place(-300, 300), size(0, 400), side(1, 90);
    for (int i = 0; i < 400; ++i) {
        const int cx = place(rng), cy = place(rng), r = size(rng) - (i % 7 == 0 ? 200 : 0);
        const QPoint origin(place(rng) / 2, place(rng) / 2);
        const int w = side(rng), h = i % 5 == 0 ? 1 : side(rng);
        TPart part(origin, w, h);
        DrawCircle(part.canvas, cx, cy, r);
        ASSERT_EQ(Drawn(part.img, origin.x(), origin.y()),
                  Cut(WholeCircle(cx, cy, r), origin.x(), origin.y(), w, h))
            << cx << "," << cy << " r " << r << " part " << origin.x() << "," << origin.y() << " "
            << w << "x" << h;
    }
}

TEST(MapRasterTest, APartShowsExactlyItsShareOfEveryLine) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> place(-300, 300), side(1, 90);
    for (int i = 0; i < 2000; ++i) {
        const QPoint from(place(rng), place(rng));
        QPoint to(place(rng), place(rng));
        if (i % 9 == 0) to.setY(from.y()); // flat, upright and single-pixel lines too
        if (i % 11 == 0) to.setX(from.x());
        const QPoint origin(place(rng) / 2, place(rng) / 2);
        const int w = side(rng), h = i % 5 == 0 ? 1 : side(rng);
        TPart part(origin, w, h);
        DrawLine(part.canvas, from, to);
        ASSERT_EQ(Drawn(part.img, origin.x(), origin.y()),
                  Cut(WholeLine(from.x(), from.y(), to.x(), to.y()), origin.x(), origin.y(), w, h))
            << from.x() << "," << from.y() << " -> " << to.x() << "," << to.y();
    }
}

// Far out, where a walk over the whole figure would take billions of steps: the part
// near a point of a huge circle and a huge line still shows the pixels the rules give.
TEST(MapRasterTest, HugeFiguresCostOnlyThePartAndStayExact) {
    const int r = 2000000000;
    TPart part(QPoint(r - 40, -30), 60, 60); // across the circle's east point
    DrawCircle(part.canvas, 0, 0, r);
    const TPixels drawn = Drawn(part.img, r - 40, -30);
    // About the east point the circle is upright: one pixel a row, in column r.
    ASSERT_FALSE(drawn.empty());
    for (const auto& p : drawn) EXPECT_EQ(p.first, r) << p.second;
    EXPECT_EQ(drawn.size(), 60u);

    TPart line(QPoint(1000000000, 500000000), 50, 50);
    DrawLine(line.canvas, QPoint(0, 0), QPoint(2000000000, 1000000000)); // slope exactly 1/2
    const TPixels onLine = Drawn(line.img, 1000000000, 500000000);
    EXPECT_EQ(onLine.size(), 50u);
    for (const auto& p : onLine) {
        const int64_t x = p.first;
        // k steps in, the row has moved by the first m with (2m + 1) D >= 2 k d: k / 2.
        EXPECT_EQ(p.second, x / 2);
    }
}
