#include "transitions/core/Tiling.h"
#include <algorithm>
#include <cstring>

namespace fesk {

void CopyTiles(const QImage& src, QImage& dst, int side) {
    if (side <= 0 || dst.isNull()) return;
    const int w = std::min(side, src.width()), h = std::min(side, src.height());
    // Only the copied square is converted, so a large ground costs no more than a small one;
    // a ground at 24 bits already is read where it lies.
    QImage square;
    if (w > 0 && h > 0)
        square = src.format() == QImage::Format_BGR888
                     ? src
                     : src.copy(0, 0, w, h).convertToFormat(QImage::Format_BGR888);
    const size_t cell = size_t(side) * 3, copied = size_t(w) * 3;
    const int n = 4 * side;
    for (int y = 0; y < n; ++y) {
        uchar* row = dst.scanLine(y);
        const int sy = y % side;
        if (sy >= h) {
            std::memset(row, 0xFF, 4 * cell);
            continue;
        }
        const uchar* from = square.constScanLine(sy);
        for (int i = 0; i < 4; ++i) {
            std::memcpy(row + i * cell, from, copied);
            if (copied < cell) std::memset(row + i * cell + copied, 0xFF, cell - copied);
        }
    }
}

} // namespace fesk
