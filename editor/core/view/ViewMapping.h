#pragma once
// World metres (y up) <-> draw-box pixels (y down), through Scale and the view edges.
#include <QPoint>
#include <cstdint>
#include "editor/core/model/EditorState.h"

namespace orvan {

// Round to the nearest integer, halves to the even one.
int64_t RoundHalfEven(double value);

// Round(metres * Scale), halves to even; keeps the low 32 bits.
int32_t MetresToPx(const TViewState& view, double metres);
// pixels / Scale, not rounded.
double PxToMetres(const TViewState& view, int32_t pixels);
QPoint WorldToScreen(const TViewState& view, const TWorldPos& point);
TWorldPos ScreenToWorld(const TViewState& view, const QPoint& point);
// Drawing angle in radians (counterclockwise in world terms): -heading * pi.
float DirToAngle(float heading);

} // namespace orvan
