#include "editor/core/view/MapRaster.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvan {

TBoxCanvas::TBoxCanvas(QImage& image, QPoint origin)
    : bits(reinterpret_cast<QRgb*>(image.bits())),
      stride(image.bytesPerLine() / 4),
      width(image.width()),
      height(image.height()),
      left(origin.x()),
      top(origin.y()),
      columns(image.width()) {}

TBoxCanvas::TBoxCanvas(QImage& image, QPoint origin, int64_t boxColumns)
    : TBoxCanvas(image, origin) {
    columns = boxColumns;
}

namespace {

// Squares of 32-bit pixel distances need more than 64 bits.
__extension__ typedef __int128 TWide;

// A pixel known to lie inside a bitmap that is not shrunk.
inline void PlotInside(TBoxCanvas& c, int64_t x, int64_t y) {
    c.bits[(y - c.top) * c.stride + (x - c.left)] = c.pen;
}

inline void Plot(TBoxCanvas& c, int64_t x, int64_t y) {
    x -= c.left;
    y -= c.top;
    if (x < 0 || y < 0 || x >= c.columns || y >= c.height) return;
    if (c.columns != c.width) {
        // The bitmap column whose centre lies over box column x, if any.
        const int64_t n = c.width, whole = c.columns, num = 2 * x * n - whole;
        const int64_t i = num <= 0 ? 0 : (num + 2 * whole - 1) / (2 * whole);
        if (i >= n || (2 * i + 1) * whole / (2 * n) != x) return;
        x = i;
    }
    c.bits[y * c.stride + x] = c.pen;
}

// The largest s with s * s <= n (n >= 0).
int64_t ISqrt(TWide n) {
    auto s = static_cast<int64_t>(std::sqrt(static_cast<long double>(n)));
    while (s > 0 && TWide(s) * s > n) --s;
    while (TWide(s + 1) * (s + 1) <= n) ++s;
    return s;
}

// The midpoint circle of radius r walks x from 0 while x <= y, with y the largest value for
// which (x, y - 1/2) lies inside the circle: 4(x^2 + y^2 - y) + 1 < 4r^2.
struct TMidCircle {
    int64_t r;
    TWide rr4; // 4 r^2
    int64_t YAt(int64_t x) const { return (ISqrt(rr4 - 4 * TWide(x) * x - 1) + 1) / 2; }
    // The last x whose y is at least v; -1 when there is none.
    int64_t LastXWithYAtLeast(int64_t v) const {
        const TWide q = rr4 - TWide(2 * v - 1) * (2 * v - 1) - 1;
        return q < 0 ? -1 : ISqrt(q / 4);
    }
    int64_t LastX() const {
        // x <= y(x) holds while 8x^2 - 4x + 1 < 4r^2.
        auto ok = [&](int64_t x) { return 8 * TWide(x) * x - 4 * TWide(x) + 1 < rr4; };
        auto x = static_cast<int64_t>((1 + std::sqrt(8.0L * r * r - 1)) / 4);
        while (x > 0 && !ok(x)) --x;
        while (ok(x + 1)) ++x;
        return x;
    }
};

struct TRange {
    int64_t lo, hi;
    void Cut(int64_t a, int64_t b) {
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    }
};

// The steps x at which centre + s * x lies within [lo, hi].
TRange StepsWithin(int64_t centre, int s, int64_t lo, int64_t hi) {
    return s > 0 ? TRange{lo - centre, hi - centre} : TRange{centre - hi, centre - lo};
}

// The whole walk, for circles small enough that walking is cheaper than finding ranges.
template <void (*kPlot)(TBoxCanvas&, int64_t, int64_t)>
void WalkCircle(TBoxCanvas& c, int64_t cx, int64_t cy, int64_t r) {
    int64_t x = 0, y = r, d = 1 - r;
    while (x <= y) {
        kPlot(c, cx + x, cy + y);
        kPlot(c, cx - x, cy + y);
        kPlot(c, cx + x, cy - y);
        kPlot(c, cx - x, cy - y);
        kPlot(c, cx + y, cy + x);
        kPlot(c, cx - y, cy + x);
        kPlot(c, cx + y, cy - x);
        kPlot(c, cx - y, cy - x);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

// The plain walk of a short line, step by step.
void WalkLine(TBoxCanvas& c, int64_t x, int64_t y, int64_t x1, int64_t y1, int64_t dx, int64_t dy) {
    const int sx = x1 > x ? 1 : x1 < x ? -1 : 0, sy = y1 > y ? 1 : y1 < y ? -1 : 0;
    int64_t err = dx - dy;
    for (;;) {
        Plot(c, x, y);
        if (x == x1 && y == y1) return;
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

// Below this many steps walking is cheaper than finding the range of steps that show.
constexpr int64_t kShortWalk = 64;

} // namespace

void DrawCircle(TBoxCanvas& c, int x, int y, int r) {
    const int64_t radius = std::llabs(int64_t(r));
    if (radius == 0) return; // an empty bounding square: no outline
    const int64_t cx = x, cy = y;
    const int64_t c0 = c.left, c1 = c.left + c.columns - 1, r0 = c.top, r1 = c.top + c.height - 1;
    if (cx + radius < c0 || cx - radius > c1 || cy + radius < r0 || cy - radius > r1) return;
    if (c.columns == c.width && cx - radius >= c0 && cx + radius <= c1 && cy - radius >= r0 &&
        cy + radius <= r1) {
        WalkCircle<PlotInside>(c, cx, cy, radius);
        return;
    }
    if (radius <= kShortWalk) {
        WalkCircle<Plot>(c, cx, cy, radius);
        return;
    }
    const TMidCircle mid{radius, 4 * TWide(radius) * radius};
    const int64_t last = mid.LastX();
    // Eight families of points: (cx ± x, cy ± y) and (cx ± y, cy ± x). For each, the steps
    // whose point lands inside form one range: x is bounded directly on one axis and
    // through y, which falls as x grows, on the other.
    for (int swap = 0; swap < 2; ++swap)
        for (int sa : {1, -1})
            for (int sb : {1, -1}) {
                // a takes x, b takes y (swapped: a is the column for swap 0, the row for 1).
                const int64_t ca = swap ? cy : cx, cb = swap ? cx : cy;
                const int64_t alo = swap ? r0 : c0, ahi = swap ? r1 : c1;
                const int64_t blo = swap ? c0 : r0, bhi = swap ? c1 : r1;
                TRange steps{0, last};
                const TRange a = StepsWithin(ca, sa, alo, ahi);
                steps.Cut(a.lo, a.hi);
                const TRange yr = StepsWithin(cb, sb, blo, bhi); // the y values that fit
                if (yr.hi < 0 || steps.lo > steps.hi) continue;
                if (yr.lo > 0) steps.Cut(0, mid.LastXWithYAtLeast(yr.lo));
                if (yr.hi < radius) steps.Cut(mid.LastXWithYAtLeast(yr.hi + 1) + 1, last);
                if (steps.lo > steps.hi) continue;
                int64_t sx = steps.lo, sy = mid.YAt(sx);
                int64_t d = static_cast<int64_t>(TWide(sx + 1) * (sx + 1) + TWide(sy) * sy - sy -
                                                 TWide(radius) * radius);
                for (; sx <= steps.hi; ++sx) {
                    const int64_t pa = ca + sa * sx, pb = cb + sb * sy;
                    if (swap)
                        Plot(c, pb, pa);
                    else
                        Plot(c, pa, pb);
                    if (d < 0) {
                        d += 2 * sx + 3;
                    } else {
                        d += 2 * (sx - sy) + 5;
                        --sy;
                    }
                }
            }
}

void DrawLine(TBoxCanvas& c, QPoint from, QPoint to) {
    {
        // Both ends beyond one side: nothing of the line can show.
        const int64_t c0 = c.left, c1 = c.left + c.columns - 1, r0 = c.top,
                      r1 = c.top + c.height - 1;
        const int64_t x0 = from.x(), y0 = from.y(), x1 = to.x(), y1 = to.y();
        if ((x0 < c0 && x1 < c0) || (x0 > c1 && x1 > c1) || (y0 < r0 && y1 < r0) ||
            (y0 > r1 && y1 > r1))
            return;
    }
    const int64_t dx = std::llabs(int64_t(to.x()) - from.x()),
                  dy = std::llabs(int64_t(to.y()) - from.y());
    if (std::max(dx, dy) <= kShortWalk) {
        WalkLine(c, from.x(), from.y(), to.x(), to.y(), dx, dy);
        return;
    }
    const bool xMajor = dx >= dy;
    // Walked along the major axis a, one pixel a step; the minor axis b steps m(k) times
    // by step k, the first m with (2m + 1) D >= 2 k d.
    const int64_t D = xMajor ? dx : dy, d = xMajor ? dy : dx;
    const int64_t a0 = xMajor ? from.x() : from.y(), b0 = xMajor ? from.y() : from.x();
    const int64_t a1 = xMajor ? to.x() : to.y(), b1 = xMajor ? to.y() : to.x();
    const int sa = a1 > a0 ? 1 : -1, sb = b1 > b0 ? 1 : b1 < b0 ? -1 : 0;
    const int64_t c0 = c.left, c1 = c.left + c.columns - 1, r0 = c.top, r1 = c.top + c.height - 1;
    const int64_t alo = xMajor ? c0 : r0, ahi = xMajor ? c1 : r1;
    const int64_t blo = xMajor ? r0 : c0, bhi = xMajor ? r1 : c1;
    TRange k{0, D};
    const TRange ka = StepsWithin(a0, sa, alo, ahi);
    k.Cut(ka.lo, ka.hi);
    if (sb == 0) {
        if (b0 < blo || b0 > bhi) return;
    } else {
        const TRange m = StepsWithin(b0, sb, blo, bhi); // the minor steps that fit
        if (m.hi < 0 || m.lo > d) return;               // the minor steps never reach the bitmap
        // m(k) >= v from k = floor((2v - 1) D / (2d)) + 1 on.
        auto firstK = [&](int64_t v) {
            return static_cast<int64_t>(TWide(2 * v - 1) * D / (2 * TWide(d))) + 1;
        };
        if (m.lo > 0) k.Cut(firstK(m.lo), D);
        if (m.hi < d) k.Cut(0, firstK(m.hi + 1) - 1);
    }
    if (k.lo > k.hi) return;
    // m and the error term at the first step; from there the walk is the usual one.
    int64_t mk = 0;
    if (D > 0) {
        const TWide num = 2 * TWide(k.lo) * d - D;
        mk = num <= 0 ? 0 : static_cast<int64_t>((num + 2 * TWide(D) - 1) / (2 * TWide(D)));
    }
    int64_t err = static_cast<int64_t>(TWide(D) - d - TWide(k.lo) * d + TWide(mk) * D);
    for (int64_t step = k.lo; step <= k.hi; ++step) {
        const int64_t pa = a0 + sa * step, pb = b0 + sb * mk;
        if (xMajor)
            Plot(c, pa, pb);
        else
            Plot(c, pb, pa);
        const int64_t e2 = 2 * err;
        err -= d;
        if (e2 < D) {
            err += D;
            ++mk;
        }
    }
}

} // namespace orvan
