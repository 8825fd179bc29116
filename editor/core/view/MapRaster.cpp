#include "editor/core/view/MapRaster.h"
#include <algorithm>
#include <cstdlib>

namespace orvan {

TBoxCanvas::TBoxCanvas(QImage& image)
    : bits(reinterpret_cast<QRgb*>(image.bits())),
      stride(image.bytesPerLine() / 4),
      width(image.width()),
      height(image.height()) {}

namespace {

inline bool Inside(const TBoxCanvas& c, int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < c.width && y < c.height;
}

template <bool kClip>
inline void Plot(TBoxCanvas& c, int64_t x, int64_t y) {
    if (!kClip || Inside(c, x, y)) c.bits[y * c.stride + x] = c.pen;
}

template <bool kClip>
void Circle(TBoxCanvas& c, int64_t cx, int64_t cy, int64_t r) {
    int64_t x = 0, y = r, d = 1 - r;
    while (x <= y) {
        Plot<kClip>(c, cx + x, cy + y);
        Plot<kClip>(c, cx - x, cy + y);
        Plot<kClip>(c, cx + x, cy - y);
        Plot<kClip>(c, cx - x, cy - y);
        Plot<kClip>(c, cx + y, cy + x);
        Plot<kClip>(c, cx - y, cy + x);
        Plot<kClip>(c, cx + y, cy - x);
        Plot<kClip>(c, cx - y, cy - x);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

} // namespace

void DrawCircle(TBoxCanvas& c, int x, int y, int r) {
    const int64_t radius = std::llabs(int64_t(r));
    if (radius == 0) return;  // an empty bounding square: no outline
    const int64_t cx = x, cy = y;
    if (cx - radius >= 0 && cy - radius >= 0 && cx + radius < c.width && cy + radius < c.height) {
        Circle<false>(c, cx, cy, radius);
        return;
    }
    // Every pixel of the circle lies at least radius - 1 from the centre: beyond the
    // farthest corner of the bitmap there is nothing to draw.
    const int64_t fx = std::max(std::llabs(cx), std::llabs(c.width - 1 - cx));
    const int64_t fy = std::max(std::llabs(cy), std::llabs(c.height - 1 - cy));
    if (radius > fx + fy + 1) return;
    Circle<true>(c, cx, cy, radius);
}

void DrawLine(TBoxCanvas& c, QPoint from, QPoint to) {
    int64_t x = from.x(), y = from.y();
    const int64_t x1 = to.x(), y1 = to.y();
    const int64_t dx = std::llabs(x1 - x), dy = std::llabs(y1 - y);
    const int sx = x1 > x ? 1 : x1 < x ? -1 : 0;
    const int sy = y1 > y ? 1 : y1 < y ? -1 : 0;
    const bool clip = !Inside(c, x, y) || !Inside(c, x1, y1);
    int64_t err = dx - dy;
    for (;;) {
        if (clip) {
            // The line is monotonic on both axes: once out on the side it moves to,
            // it stays out.
            if ((x < 0 && sx <= 0) || (x >= c.width && sx >= 0) || (y < 0 && sy <= 0) ||
                (y >= c.height && sy >= 0))
                return;
            Plot<true>(c, x, y);
        } else {
            Plot<false>(c, x, y);
        }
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

} // namespace orvan
