#pragma once
// Pictures for the run's tests.
#include <QImage>
#include <cstdint>

namespace sheettest {

// Every pixel a different colour, so a wrong offset shows.
inline QImage Pattern(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 5 + 3 * x) & 255, (x ^ y) & 255));
    return image.convertToFormat(format);
}

// 8-bit mask whose bytes are (x + 2y) mod 256, its palette deliberately not grey.
inline QImage IndexedMask(int w, int h) {
    QImage mask(w, h, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) table[i] = qRgb(255 - i, i / 2, 17);
    mask.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask.scanLine(y)[x] = uint8_t(x + 2 * y);
    return mask;
}

inline uint8_t Expected(uint8_t a, uint8_t b, uint8_t e) {
    return uint8_t((b * (255 - e) + a * e) >> 8);
}

// Byte c (0 blue, 1 green, 2 red) of a pixel of any picture.
inline uint8_t Channel(const QImage& image, int x, int y, int c) {
    const QRgb p = image.pixel(x, y);
    return uint8_t(c == 0 ? qBlue(p) : c == 1 ? qGreen(p) : qRed(p));
}

} // namespace sheettest
