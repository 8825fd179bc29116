#pragma once
// The mask's change to 8 bits, done in place.
#include <QImage>

namespace fesk {

// 8 bits per pixel: an indexed or grey picture that its file held at 8 bits keeps its
// bytes. Any other depth (a 1- or 4-bit file read as 8-bit indexed among them) is
// matched against a ramp of 256 greys (nearest entry by colour distance), so each
// pixel's byte becomes its grey level. Returns whether the picture changed.
bool MaskTo8Bit(QImage& mask);

} // namespace fesk
