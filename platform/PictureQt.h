#pragma once
// Qt's image readers behind Picture.h, for the kinds we do not read ourselves.
#include <QImage>
#include <string_view>

class QIODevice;

namespace vcl::picture {

// Reads a picture with Qt's reader for `format`. Its memory is asked for first, through
// AllocatePicture: EOutOfMemory when it cannot be held; null when the content does
// not fit the kind. fileBits, the bits per pixel in the file (0 unknown), is kept with a
// picture that Qt holds at another depth (StoredBitsPerPixel).
QImage ReadWithQt(QIODevice& device, const char* format, int fileBits);
// The same from the file's bytes in memory.
QImage DecodeWithQt(std::string_view bytes, const char* format, int fileBits);
// Notes the file's bits per pixel with a picture held at another depth (0: unknown).
void KeepFileBits(QImage& image, int fileBits);
// Bits per pixel of a BMP's or PNG's pixels, from the file's first bytes; 0 when unknown.
int BmpFileBits(std::string_view head);
int PngFileBits(std::string_view head);

} // namespace vcl::picture
