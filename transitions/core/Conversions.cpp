#include "transitions/core/Conversions.h"
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>
#include "platform/Picture.h"
#include "platform/PictureMemory.h"

namespace fesk {
namespace {

// The nearest grey to (r, g, b) is the mean rounded to nearest: no ties occur. The
// grey level does not depend on the order of the three channels. Cloned for AVX2, so a
// large mask converts at memory speed without asking the user's machine for it.
__attribute__((target_clones("avx2", "default"))) void GreyRow(const uint8_t* __restrict src,
                                                               uint8_t* __restrict dst, int width,
                                                               int step) {
    if (step == 3) {
        for (int x = 0; x < width; ++x)
            dst[x] = uint8_t((src[3 * x] + src[3 * x + 1] + src[3 * x + 2] + 1) / 3);
    } else {
        for (int x = 0; x < width; ++x)
            dst[x] = uint8_t((src[4 * x] + src[4 * x + 1] + src[4 * x + 2] + 1) / 3);
    }
}

QList<QRgb> GreyRamp() {
    QList<QRgb> ramp(256);
    for (int i = 0; i < 256; ++i) ramp[i] = qRgb(i, i, i);
    return ramp;
}

bool ThreeChannels(QImage::Format f) {
    return f == QImage::Format_BGR888 || f == QImage::Format_RGB888 || f == QImage::Format_RGB32 ||
           f == QImage::Format_ARGB32;
}

// A picture that nothing else shares is converted into its own buffer: each 8-bit row
// lies at or before the wider row it comes from, so no unread byte is overwritten. The
// new picture keeps the old one's buffer alive.
bool ConvertInPlace(QImage& mask) {
    if (!mask.isDetached()) return false;
    const uchar* before = mask.constBits();
    uchar* data = mask.bits();
    if (data != before) return false; // read-only memory was copied; use the copy as new
    const int w = mask.width(), h = mask.height(), step = mask.depth() / 8;
    const qsizetype from = mask.bytesPerLine(), to = (w + 3) / 4 * 4;
    std::vector<uint8_t> spare;
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = data + y * to;
        const uint8_t* src = data + y * from;
        if (dst + w <= src) {
            GreyRow(src, dst, w, step);
            continue;
        }
        // Row 0 (and every row of a picture one pixel wide) starts where its source does.
        spare.resize(size_t(w));
        GreyRow(src, spare.data(), w, step);
        std::copy(spare.begin(), spare.end(), dst);
    }
    auto* holder = new QImage(mask);
    QImage grey(
        data, w, h, to, QImage::Format_Indexed8,
        [](void* info) { delete static_cast<QImage*>(info); }, holder);
    if (grey.isNull()) {
        delete holder;
        throw std::bad_alloc();
    }
    grey.setColorTable(GreyRamp());
    mask = grey;
    return true;
}

// 8 bits a pixel in the picture and in its file: a 4-bit picture that Qt read as
// 8-bit indexed holds its palette indices, not weights.
bool Is8Bit(const QImage& image) {
    const QImage::Format f = image.format();
    return (f == QImage::Format_Indexed8 || f == QImage::Format_Grayscale8 ||
            f == QImage::Format_Alpha8) &&
           vcl::StoredBitsPerPixel(image) == 8;
}

} // namespace

bool MaskTo8Bit(QImage& mask) {
    if (mask.isNull() || Is8Bit(mask)) return false;
    if (ThreeChannels(mask.format()) && ConvertInPlace(mask)) return true;
    QImage out = vcl::picture::NewPicture(mask.width(), mask.height(), QImage::Format_Indexed8);
    out.setColorTable(GreyRamp());
    const int w = mask.width();
    if (ThreeChannels(mask.format())) {
        for (int y = 0; y < mask.height(); ++y)
            GreyRow(mask.constScanLine(y), out.scanLine(y), w, mask.depth() / 8);
        mask = out;
        return true;
    }
    // Converted a band at a time so a large mask is never held twice at 32 bits.
    constexpr int kBand = 64;
    for (int top = 0; top < mask.height(); top += kBand) {
        const int rows = std::min(kBand, mask.height() - top);
        const QImage band = mask.copy(0, top, w, rows).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) GreyRow(band.constScanLine(y), out.scanLine(top + y), w, 4);
    }
    mask = out;
    return true;
}

} // namespace fesk
