#pragma once
// Outlines drawn straight into a 32-bit bitmap with a 1-pixel pen, clipped to the bitmap:
// the map redraw puts tens of thousands of them on every frame.
#include <QImage>
#include <QPoint>
#include <cstdint>

namespace orvan {

struct TBoxCanvas {
    // The image must be 32 bits a pixel (the box is Format_RGB32).
    explicit TBoxCanvas(QImage& image);
    QRgb* bits;
    qsizetype stride;  // pixels from one row to the next
    int width, height;
    QRgb pen = 0xFF000000;
};

// The circle of radius |r| about (x, y), by the midpoint rule: the pixels (x ± r, y) and
// (x, y ± r) are on it; radius 0 draws nothing. A circle that cannot reach the bitmap costs nothing, and one that
// can costs in proportion to its radius, which is then no larger than the bitmap.
void DrawCircle(TBoxCanvas& canvas, int x, int y, int r);
// Both end points included; any end point, however far outside.
void DrawLine(TBoxCanvas& canvas, QPoint from, QPoint to);

} // namespace orvan
