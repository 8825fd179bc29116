#include "editor/core/view/ViewMapping.h"
#include <cmath>
#include <numbers>
#include "editor/core/model/EditorState.h"

namespace orvan {

int64_t RoundHalfEven(double value) {
    // rint follows the current rounding mode, which is to-nearest-even by default, as
    // nearbyint does, without saving and restoring the floating-point state on every
    // call (several calls an object in every redraw); values out of the 64-bit range
    // have no meaningful pixel anyway.
    const double r = std::rint(value);
    if (!(r > -9.2e18 && r < 9.2e18)) return r > 0 ? INT64_MAX : (r < 0 ? INT64_MIN : 0);
    return static_cast<int64_t>(r);
}

int32_t MetresToPx(const TViewState& view, double metres) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<uint64_t>(RoundHalfEven(metres * view.Scale))));
}

double PxToMetres(const TViewState& view, int32_t pixels) { return pixels / view.Scale; }

QPoint WorldToScreen(const TViewState& view, const TWorldPos& point) {
    return QPoint(MetresToPx(view, static_cast<double>(point.X) - view.ViewX1),
                  MetresToPx(view, -static_cast<double>(point.Y) - view.ViewY1));
}

TWorldPos ScreenToWorld(const TViewState& view, const QPoint& point) {
    TWorldPos w;
    w.X = static_cast<float>(PxToMetres(view, point.x()) + view.ViewX1);
    w.Y = static_cast<float>(-(PxToMetres(view, point.y()) + view.ViewY1));
    return w;
}

float DirToAngle(float heading) {
    return static_cast<float>(-static_cast<double>(heading) * std::numbers::pi);
}

} // namespace orvan
