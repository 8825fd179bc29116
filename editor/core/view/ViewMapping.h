#pragma once
// World metres (y up) <-> draw-box pixels (y down), through Scale and the view edges.
#include <QPoint>
#include <cstdint>
#include "editor/core/model/CTypes.h"

// Round to the nearest integer, halves to the even one.
int64_t RoundHalfEven(double value);

// Round(metres * Scale), halves to even; keeps the low 32 bits.
int32_t MetresToPx(double metres);
// pixels / Scale, not rounded.
double PxToMetres(int32_t pixels);
QPoint WorldToScreen(const TWorldPos& point);
TWorldPos ScreenToWorld(const QPoint& point);
// Drawing angle in radians (counterclockwise in world terms): -heading * pi.
float DirToAngle(float heading);
