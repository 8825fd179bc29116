/*
 * Appends little-endian integers and raw bytes to a string, and builds the 18-byte TGA header and
 * a 2x2 sample picture. Tests use these to assemble picture files and the expected encoder output.
 */
#pragma once
// Small helpers for building picture files byte by byte.
#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <string>
#include "tests/support/TestFiles.h"

namespace picturetest {

inline void Add16(std::string& s, unsigned v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
// Low half first, so Add32(s, 78) appends 78, 0, 0, 0.
inline void Add32(std::string& s, uint32_t v) { Add16(s, v & 0xFFFF), Add16(s, v >> 16); }
inline void AddBytes(std::string& s, std::initializer_list<int> bytes) {
    // Each int is cut to its low byte.
    for (int b : bytes) s += char(b);
}

using testfiles::ReadBytes;
using testfiles::WriteBytes;

// 2x2: red, green / blue, (10,20,30).
inline QImage Sample2x2() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(10, 20, 30));
    return image;
}

// TGA header of 18 bytes.
inline std::string TgaHeader(int type, int mapType, int mapLength, int mapBits, int width,
                             int height, int bits, int descriptor) {
    std::string s;
    // The image ID length is 0, so the colour map or pixel data follows the header directly.
    AddBytes(s, {0, mapType, type});
    Add16(s, 0), Add16(s, mapLength);
    s += char(mapBits);
    Add16(s, 0), Add16(s, 0), Add16(s, width), Add16(s, height);
    AddBytes(s, {bits, descriptor});
    return s;
}

} // namespace picturetest
