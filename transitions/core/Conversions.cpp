#include "transitions/core/Conversions.h"
#include <algorithm>

namespace fesk {

bool Is8Bit(const QImage& image) {
    const QImage::Format f = image.format();
    return f == QImage::Format_Indexed8 || f == QImage::Format_Grayscale8 || f == QImage::Format_Alpha8;
}

bool MaskTo8Bit(QImage& mask) {
    if (mask.isNull() || Is8Bit(mask)) return false;
    QImage out(mask.size(), QImage::Format_Indexed8);
    if (out.isNull()) throw std::bad_alloc();
    QList<QRgb> ramp(256);
    for (int i = 0; i < 256; ++i) ramp[i] = qRgb(i, i, i);
    out.setColorTable(ramp);
    if (mask.format() == QImage::Format_BGR888 || mask.format() == QImage::Format_RGB888 ||
        mask.format() == QImage::Format_RGB32 || mask.format() == QImage::Format_ARGB32) {
        // Direct: the grey level does not depend on the order of the three channels.
        const int step = mask.depth() / 8;
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* src = mask.constScanLine(y);
            uchar* dst = out.scanLine(y);
            for (int x = 0; x < mask.width(); ++x, src += step)
                dst[x] = uchar((src[0] + src[1] + src[2] + 1) / 3);
        }
        mask = out;
        return true;
    }
    // Converted a band at a time so a large mask is never held twice at 32 bits.
    constexpr int kBand = 64;
    for (int top = 0; top < mask.height(); top += kBand) {
        const int rows = std::min(kBand, mask.height() - top);
        const QImage band = mask.copy(0, top, mask.width(), rows).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rows; ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(band.constScanLine(y));
            uchar* dst = out.scanLine(top + y);
            // The nearest grey to (r, g, b) is the mean rounded to nearest: no ties occur.
            for (int x = 0; x < mask.width(); ++x)
                dst[x] = uchar((qRed(src[x]) + qGreen(src[x]) + qBlue(src[x]) + 1) / 3);
        }
    }
    mask = out;
    return true;
}

bool To24Bit(QImage& image) {
    if (image.isNull() || image.format() == QImage::Format_BGR888) return false;
    image = image.convertToFormat(QImage::Format_BGR888);
    return true;
}

} // namespace fesk
