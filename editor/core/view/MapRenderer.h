#pragma once
// What the map drawing is made of: the kinds' colours, the background, the relief's source
// rectangle and the box size (MapScene.h draws the part in view).
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include "editor/core/model/EditorState.h"

namespace orvan {

// Largest box side: a widget can be no larger. Only the part of the box in view is ever
// drawn, so the box's area costs nothing.
constexpr int kMaxBoxSide = (1 << 24) - 1;

QColor KindColour(uint8_t kind);
inline QColor BackgroundColour() { return QColor(240, 120, 0); }

// Relief pixel of a world offset: Round(v * 161 / 800) + 80, halves to even.
int ReliefPixel(double v);
// Source columns Left..Right-1 and rows Top..Bottom-1 of the relief under the view.
struct TReliefRect {
    int Left, Top, Right, Bottom;
};
TReliefRect ReliefSourceRect(const TViewState& view);

// The box size for the current view and Scale. Raises vcl::Exception for a Scale at or
// below 0 and for a box larger than kMaxBoxSide.
QSize MapBoxSize(const TViewState& view);

} // namespace orvan
