/*
 * Turns the view state into drawing inputs: a fixed colour per object kind, the relief rectangle
 * under the view, and the box size in pixels, which is refused for a bad scale or an oversized
 * side.
 */
#include "editor/core/view/MapRenderer.h"
#include "editor/core/model/EditorState.h"
#include <cmath>
#include "editor/core/view/ViewMapping.h"
#include "platform/Exceptions.h"

namespace orvan {

// Kinds 1 to 5 have their own colour; every other kind, 0 included, is drawn black.
QColor KindColour(uint8_t kind) {
    switch (kind) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(255, 0, 0);
    case 5: return QColor(255, 0, 255);
    default: return QColor(0, 0, 0);
    }
}

int ReliefPixel(double v) { return static_cast<int>(RoundHalfEven(v * 161.0 / 800.0)) + 80; }

TReliefRect ReliefSourceRect(const TViewState& view) {
    return {ReliefPixel(view.ViewX1), ReliefPixel(view.ViewY1), ReliefPixel(view.ViewX2),
            ReliefPixel(view.ViewY2)};
}

QSize MapBoxSize(const TViewState& view) {
    // Written negated so that a NaN scale is refused too.
    if (!(view.Scale > 0))
        throw vcl::EInvalidOperation("Invalid scale: " + std::to_string(view.Scale) + " px/m");
    // Checked in floating point first: a huge Scale must not wrap into a small box.
    const double w = std::fabs((static_cast<double>(view.ViewX2) - view.ViewX1) * view.Scale);
    const double h = std::fabs((static_cast<double>(view.ViewY2) - view.ViewY1) * view.Scale);
    // Negated as well, so NaN sizes are refused; the one pixel of slack lets rounding through, and
    // the rounded sizes are checked exactly below.
    if (!(w <= kMaxBoxSide + 1.0 && h <= kMaxBoxSide + 1.0))
        throw vcl::EOutOfResources("Out of system resources");
    const int bw = std::abs(MetresToPx(view, static_cast<double>(view.ViewX2) - view.ViewX1));
    const int bh = std::abs(MetresToPx(view, static_cast<double>(view.ViewY2) - view.ViewY1));
    if (bw > kMaxBoxSide || bh > kMaxBoxSide) throw vcl::EOutOfResources("Out of system resources");
    return QSize(bw, bh);
}

} // namespace orvan
