#pragma once
// Pictures read and written by file extension. Pixels are held in QImage (Qt Gui, no
// widgets). An 8-bit palettised BMP stays QImage::Format_Indexed8 with its indices.
#include <QImage>
#include <string>

namespace vcl {

// By extension alone (case ignored): bmp/dib/rle, tga, png, jpg/jpeg/jpe/jfif, and the
// further kinds Qt reads. Raises EInvalidGraphic "Unknown picture file extension
// (.<ext>)" for an extension no reader is registered for, EFOpenError for a file that
// cannot be opened, EInvalidGraphic for content that cannot be read, EOutOfMemory for a
// picture too large to hold.
QImage LoadPicture(const std::string& fileName);

// Bits per pixel of the picture as its file held them: a picture that Qt widened when
// reading it (a 4-bit BMP, a 2- or 4-bit PNG, both read as 8-bit indexed) keeps its
// file's depth; any other picture gives its own depth.
int StoredBitsPerPixel(const QImage& image);

// A BMP file whatever its name. EFOpenError, or EInvalidGraphic "Bitmap image is not valid".
QImage LoadBitmap(const std::string& fileName);

// Chooses the format from the name's extension (case ignored): bmp and tga by the
// writers of our own (PictureBmp.h, PictureTga.h), others through Qt's writers. Returns
// false when nothing was written (unknown extension, empty picture). Raises EFCreateError
// when the file cannot be made.
bool SavePicture(const QImage& image, const std::string& fileName);

} // namespace vcl
