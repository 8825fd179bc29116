/*
 * Changes the view's Scale and converts it to and from the zoom track, the scale query's text and
 * the status text. The buttons scale it by a factor of 1.5. The wheel subtracts a step from it and
 * keeps the point under the cursor fixed on screen.
 */
#include "editor/core/view/Zoom.h"
#include <algorithm>
#include <cmath>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/ViewMapping.h"
#include "platform/Convert.h"
#include "platform/FormatSettings.h"

namespace orvan {

void ZoomOut(TViewState& view) { view.Scale = view.Scale / 1.5; }
void ZoomIn(TViewState& view) { view.Scale = view.Scale * 1.5; }

void FullView(TViewState& view) {
    view.SetDefaultRect();
    view.Scale = 0.7;
}

bool WheelZoom(TViewState& view, int w, int h, int delta) {
    // A box with no size would divide by zero below.
    if (w == 0 || h == 0) return false;
    const float cx = view.CursorWorld.X, cy = view.CursorWorld.Y;
    const float w0 = static_cast<float>(PxToMetres(view, w));
    const float h0 = static_cast<float>(PxToMetres(view, h));
    // This is the cursor's fraction across the box, kept after the scale change, so a cursor 30%
    // across stays 30% across.
    const float fx = std::fabs(cx - view.ViewX1) / w0;
    const float fy = std::fabs(-cy - view.ViewY1) / h0;
    // A wheel delta of 120 lowers Scale by 0.24 and zooms out, with a floor of 0.5.
    view.Scale = view.Scale - delta / 500.0;
    if (view.Scale < 0.5) view.Scale = 0.5;
    const float w1 = static_cast<float>(PxToMetres(view, w));
    const float h1 = static_cast<float>(PxToMetres(view, h));
    view.ViewX1 = cx - fx * w1;
    view.ViewX2 = cx + (1 - fx) * w1;
    view.ViewY1 = -cy - fy * h1;
    view.ViewY2 = -cy + (1 - fy) * h1;
    return true;
}

int TrackPositionFor(double scale) {
    const double p = scale * 100;
    // NaN fails the comparison and goes to the top end.
    if (!(p < kZoomTrackMax)) return kZoomTrackMax; // NaN included
    if (p < 1) return 1;
    return std::clamp(static_cast<int>(RoundHalfEven(p)), 1, kZoomTrackMax);
}

// Positions below 1 count as 1: 0 gives 0.01, and 150 gives 1.5.
double ScaleFromTrack(int position) { return std::max(position, 1) / 100.0; }

std::string ScaleQueryText(const TViewState& view) {
    return vcl::FloatToStrGeneral(view.Scale, 5, vcl::FormatSettings().DecimalSeparator);
}

bool ParseScaleAnswer(const std::string& text, double& scale) {
    double v = 0;
    if (!vcl::TryStrToFloat(text, v, vcl::FormatSettings().DecimalSeparator)) return false;
    // Zero, negatives, infinities and NaN are refused, and scale is left unchanged.
    if (!(v > 0) || !std::isfinite(v)) return false;
    scale = v;
    return true;
}

std::string ScaleStatusText(const TViewState& view) {
    return vcl::FloatToStrFixed(view.Scale, 5, 2, vcl::FormatSettings().DecimalSeparator) + " px/m";
}

} // namespace orvan
