#pragma once
// Drawing of the map into the draw box's bitmap: background, stretched relief, objects.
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

// Background and the relief stretched over the whole image, nearest pixel (the source
// pixel under each box pixel's centre).
void DrawBackground(const TViewState& view, QImage& box, const QImage* relief);
// Every drawable object in list order, straight into the box's pixels (MapRaster.h):
// kind circle, the selected one's white inner ring, heading line.
void DrawObjects(const TViewState& view, QImage& box, const TObjectList& objects,
                 const TCObject* selected);

} // namespace orvan
