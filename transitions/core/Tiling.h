#pragma once
// Fills the 4 by 4 cells of a sheet with the top-left side by side square of a picture.
#include <QImage>

namespace fesk {

// dst must be 24-bit (BGR888) and at least 4*side square. Where src is smaller than
// side, the rest of each cell is white.
void CopyTiles(const QImage& src, QImage& dst, int side);

} // namespace fesk
