// Truevision TGA: colour-mapped, true-colour and grey, plain or run-length coded.
#include "platform/PictureTga.h"
#include "platform/Exceptions.h"
#include <cstdint>
#include <cstring>
#include <vector>

namespace vcl::picture {
namespace {

// Reads a little-endian 16-bit value, the byte order of every TGA header field and 16-bit pixel.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Each 5-bit channel is widened to 8 bits by repeating its top bits: 31 gives 248|7 = 255, 16
// gives 128|4 = 132.
QRgb From16(uint32_t v) { // A1R5G5B5, the attribute bit ignored
    auto x5 = [](uint32_t c) { return int((c << 3) | (c >> 2)); };
    return qRgb(x5((v >> 10) & 31), x5((v >> 5) & 31), x5(v & 31));
}

QRgb ColourOf(const uint8_t* p, int bytes, bool alpha) {
    switch (bytes) {
    case 2: return From16(U16(p));
    case 3: return qRgb(p[2], p[1], p[0]);
    // Four bytes are B, G, R, A. The alpha byte is used only when asked for, so a 32-bit file
    // whose descriptor declares no attribute bits stays opaque.
    default: return alpha ? qRgba(p[2], p[1], p[0], p[3]) : qRgb(p[2], p[1], p[0]);
    }
}

// Unpacks the pixel stream (plain or RLE) into width*height raw pixels.
bool ReadPixels(const uint8_t* p, const uint8_t* end, bool rle, size_t count, int bpp,
                std::vector<uint8_t>& raw) {
    raw.resize(count * bpp);
    uint8_t* out = raw.data();
    if (!rle) {
        // A plain stream must hold every pixel; any bytes after them are ignored.
        if (size_t(end - p) < raw.size()) return false;
        std::memcpy(out, p, raw.size());
        return true;
    }
    size_t done = 0;
    while (done < count) {
        if (p >= end) return false;
        const uint8_t head = *p++;
        // The low 7 bits give the packet's length minus one. 0x83 is a run of 4 copies of one
        // pixel, and 0x03 is 4 literal pixels.
        size_t n = (head & 0x7F) + 1u;
        if (n > count - done) n = count - done; // a packet may not run past the picture
        if (head & 0x80) {
            if (end - p < bpp) return false;
            for (size_t i = 0; i < n; ++i) std::memcpy(out + (done + i) * bpp, p, bpp);
            p += bpp;
        } else {
            if (size_t(end - p) < n * bpp) return false;
            std::memcpy(out + done * bpp, p, n * bpp);
            p += n * bpp;
        }
        done += n;
    }
    return true;
}

} // namespace

QImage DecodeTga(std::string_view bytes) {
    if (bytes.size() < 18) return {};
    const auto* h = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* end = h + bytes.size();
    const int mapType = h[1], type = h[2];
    const int mapFirst = U16(h + 3), mapLength = U16(h + 5), mapBits = h[7];
    const int width = U16(h + 12), height = U16(h + 14), bits = h[16], desc = h[17];
    const bool rle = type >= 9;
    // Types 9 to 11 are the run-length forms of 1 to 3.
    const int kind = rle ? type - 8 : type; // 1 mapped, 2 true colour, 3 grey
    if (kind < 1 || kind > 3 || width == 0 || height == 0) return {};
    if (kind == 1 && (mapType != 1 || (bits != 8 && bits != 16))) return {};
    if (kind == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return {};
    if (kind == 3 && bits != 8 && bits != 16) return {};
    // Bytes per stored pixel; 15 bits rounds up to 2.
    const int bpp = (bits + 7) / 8;

    // Pixels follow the 18-byte header, the ID field of h[0] bytes, and the colour map.
    const uint8_t* p = h + 18 + h[0];
    std::vector<QRgb> map;
    if (mapType == 1) {
        const int entryBytes = (mapBits + 7) / 8;
        // Map entries of 15, 16, 24 or 32 bits take 2 to 4 bytes.
        if (entryBytes < 2 || entryBytes > 4) return {};
        if (end - p < ptrdiff_t(mapLength) * entryBytes) return {};
        for (int i = 0; i < mapLength; ++i, p += entryBytes)
            map.push_back(ColourOf(p, entryBytes, entryBytes == 4));
    } else if (mapType != 0) {
        return {};
    }
    // Only an ID field that runs past the data gets here, since a colour map that is too short was
    // refused above.
    if (p > end) return {};

    // A header may claim far more pixels than the data can hold (RLE packs at most 128
    // pixels into 1 + bpp bytes): refuse before allocating.
    const size_t count = size_t(width) * height;
    // With 1-byte pixels, run-length coding reaches at most 64 pixels per byte. For 100 bytes
    // left, a count of 6528 gives 102 > 101 and is refused.
    if (count / 64 > size_t(end - p) + 1) return {};
    std::vector<uint8_t> raw;
    if (!ReadPixels(p, end, rle, count, bpp, raw)) return {};

    const bool topDown = desc & 0x20, rightToLeft = desc & 0x10;
    const bool alpha = bits == 32 && (desc & 0x0F) != 0;
    QImage::Format format = QImage::Format_RGB32;
    const bool indexed = kind == 1 && bits == 8 && mapFirst + mapLength <= 256;
    if (indexed)
        format = QImage::Format_Indexed8;
    else if (kind == 3)
        format = QImage::Format_Grayscale8;
    else if (alpha || (kind == 1 && mapBits == 32))
        format = QImage::Format_ARGB32;
    QImage image(width, height, format);
    if (image.isNull()) return {};
    if (indexed) {
        QList<QRgb> table(256, qRgb(0, 0, 0));
        for (int i = 0; i < mapLength; ++i) table[mapFirst + i] = map[i];
        image.setColorTable(table);
    }
    for (int y = 0; y < height; ++y) {
        // Rows are bottom-up unless descriptor bit 0x20 is set. Bit 0x10 mirrors each row.
        const uint8_t* src = raw.data() + size_t(topDown ? y : height - 1 - y) * width * bpp;
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uint8_t* px = src + size_t(rightToLeft ? width - 1 - x : x) * bpp;
            if (indexed || kind == 3) {
                line[x] = px[0];
            } else if (kind == 1) {
                // File indices count from mapFirst. One outside the map gives black.
                const int index = (bpp == 2 ? U16(px) : px[0]) - mapFirst;
                reinterpret_cast<QRgb*>(line)[x] =
                    index >= 0 && index < int(map.size()) ? map[index] : qRgb(0, 0, 0);
            } else {
                reinterpret_cast<QRgb*>(line)[x] = ColourOf(px, bpp, alpha);
            }
        }
    }
    return image;
}

void WriteTga24(const QImage& image, ByteSink sink, void* context) {
    if (image.width() > 0xFFFF || image.height() > 0xFFFF)
        throw EInvalidGraphic("Picture too large for a TGA file");
    uint8_t h[18] = {};
    // Type 2, uncompressed true colour, with no ID field and no colour map.
    h[2] = 2;
    h[12] = uint8_t(image.width()), h[13] = uint8_t(image.width() >> 8);
    h[14] = uint8_t(image.height()), h[15] = uint8_t(image.height() >> 8);
    h[16] = 24;
    // The top-down bit lets rows go out in picture order without flipping.
    h[17] = 0x20;
    sink(context, reinterpret_cast<const char*>(h), sizeof h);
    // BGR888 holds bytes as blue, green, red, which is TGA's order for 24 bits.
    const QImage bgr = image.format() == QImage::Format_BGR888
                           ? image
                           : image.convertToFormat(QImage::Format_BGR888);
    // Only width × 3 bytes of each row go out, leaving out the picture's own row padding.
    for (int y = 0; y < bgr.height(); ++y)
        sink(context, reinterpret_cast<const char*>(bgr.constScanLine(y)), size_t(bgr.width()) * 3);
}

} // namespace vcl::picture
