// Device-independent bitmaps: the 24-bit writer and a size check for the Qt reader.
#include "platform/PictureCodecs.h"
#include <cstdint>
#include <cstring>
#include "platform/Exceptions.h"

namespace vcl::picture {
namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
void Put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v), p[1] = uint8_t(v >> 8); }
void Put32(uint8_t* p, uint32_t v) { Put16(p, v), Put16(p + 2, v >> 16); }

} // namespace

bool BmpLooksComplete(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint64_t size = bytes.size();
    if (size < 26 || p[0] != 'B' || p[1] != 'M') return false;
    const uint32_t infoSize = U32(p + 14);
    int64_t width, height;
    uint32_t bits, compression = 0;
    if (infoSize == 12) {
        width = p[18] | (p[19] << 8), height = int16_t(p[20] | (p[21] << 8)), bits = p[24] | (p[25] << 8);
    } else {
        if (infoSize < 40 || size < 14 + 40) return false;
        width = int32_t(U32(p + 18)), height = int32_t(U32(p + 22));
        bits = p[28] | (p[29] << 8), compression = U32(p + 30);
    }
    if (width <= 0 || height == 0 || width > 0xFFFFFF || height < -0xFFFFFF || height > 0xFFFFFF)
        return false;
    if (compression == 1 || compression == 2) return true;  // RLE: Qt stops at the data's end
    if (compression != 0 && compression != 3 && compression != 6) return false;
    const uint64_t rowBytes = (uint64_t(width) * bits + 31) / 32 * 4;
    uint64_t offset = U32(p + 10);
    if (offset < 14 + infoSize || offset > size) offset = 14 + infoSize;
    return offset + rowBytes * uint64_t(height < 0 ? -height : height) <= size;
}

QImage DecodePlainBmp24(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    if (U32(p + 14) < 40 || (p[28] | (p[29] << 8)) != 24 || U32(p + 30) != 0) return {};
    const int32_t width = int32_t(U32(p + 18)), height = int32_t(U32(p + 22));
    const size_t rowBytes = (size_t(width) * 24 + 31) / 32 * 4;
    size_t offset = U32(p + 10);
    if (offset < 14 + size_t(U32(p + 14)) || offset > bytes.size()) offset = 14 + U32(p + 14);
    const int rows = height < 0 ? -height : height;
    QImage image(width, rows, QImage::Format_BGR888);
    if (image.isNull()) return {};
    for (int y = 0; y < rows; ++y) {
        const uint8_t* src = p + offset + size_t(height < 0 ? y : rows - 1 - y) * rowBytes;
        std::memcpy(image.scanLine(y), src, size_t(width) * 3);
    }
    return image;
}

void WriteBmp24(const QImage& image, ByteSink sink, void* context) {
    const uint64_t w = image.width(), h = image.height();
    const uint64_t rowBytes = (w * 3 + 3) / 4 * 4;
    const uint64_t fileSize = 54 + rowBytes * h;
    if (fileSize > 0xFFFFFFFFu || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        throw EInvalidGraphic("Picture too large for a BMP file");
    uint8_t head[54] = {'B', 'M'};
    Put32(head + 2, uint32_t(fileSize));
    Put32(head + 10, 54);
    Put32(head + 14, 40);
    Put32(head + 18, uint32_t(w));
    Put32(head + 22, uint32_t(h));
    Put16(head + 26, 1);
    Put16(head + 28, 24);
    Put32(head + 34, uint32_t(rowBytes * h));
    Put32(head + 38, 2835);
    Put32(head + 42, 2835);
    sink(context, reinterpret_cast<const char*>(head), sizeof head);
    const QImage bgr = image.format() == QImage::Format_BGR888
                           ? image : image.convertToFormat(QImage::Format_BGR888);
    static const char pad[4] = {};
    for (int y = int(h) - 1; y >= 0; --y) {
        sink(context, reinterpret_cast<const char*>(bgr.constScanLine(y)), w * 3);
        if (rowBytes > w * 3) sink(context, pad, rowBytes - w * 3);
    }
}

} // namespace vcl::picture
