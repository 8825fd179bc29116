#pragma once
// Outlines drawn straight into a 32-bit bitmap with a 1-pixel pen, clipped to the bitmap:
// the map redraw puts tens of thousands of them on every frame. The bitmap may hold only a
// part of a larger box: coordinates are the box's, and the part begins at Origin.
#include <QImage>
#include <QPoint>
#include <cstdint>

namespace orvan {

struct TBoxCanvas {
    // The image must be 32 bits a pixel (the box is Format_RGB32).
    explicit TBoxCanvas(QImage& image, QPoint origin = QPoint(0, 0));
    // Shrunk across: the bitmap's columns show `columns` box columns from the origin on,
    // each bitmap column the box column under its centre (SampledPixel of MapScene.h).
    TBoxCanvas(QImage& image, QPoint origin, int64_t columns);
    QRgb* bits;
    qsizetype stride; // pixels from one row to the next
    int width, height;
    int64_t left, top; // the box pixel of the bitmap's top-left corner
    int64_t columns;   // box columns covered; width unless shrunk
    QRgb pen = 0xFF000000;
};

// The circle of radius |r| about (x, y), by the midpoint rule: the pixels (x ± r, y) and
// (x, y ± r) are on it; radius 0 draws nothing. Only the steps whose pixels can fall inside
// the bitmap are walked, so any circle costs at most in proportion to the bitmap's sides.
void DrawCircle(TBoxCanvas& canvas, int x, int y, int r);
// Both end points included; any end point, however far outside. Only the steps inside
// the bitmap are walked.
void DrawLine(TBoxCanvas& canvas, QPoint from, QPoint to);

} // namespace orvan
