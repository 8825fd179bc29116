#pragma once
// Pixel-format changes of the run's pictures, done in place.
#include <QImage>

namespace fesk {

// 8 bits per pixel: an indexed or grey picture keeps its bytes. Any other depth is
// matched against a ramp of 256 greys (nearest entry by colour distance), so each
// pixel's byte becomes its grey level. Returns whether the picture changed.
bool MaskTo8Bit(QImage& mask);
bool Is8Bit(const QImage& image);

// 24 bits per pixel, blue-green-red in memory. Returns whether the picture changed.
bool To24Bit(QImage& image);

} // namespace fesk
