#pragma once
// Device-independent bitmaps of our own: checks, readers and the one writer.
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>

namespace vcl::picture {

// Checks a BMP's headers against its size, so a truncated file is refused instead of
// being read as a partly black picture. Also rejects content that is no BMP at all.
bool BmpLooksComplete(std::string_view bytes);
// The same from the file's first bytes (at least 54 where the file has them) and its size.
bool BmpLooksComplete(std::string_view head, uint64_t fileSize);
// The common uncompressed 24-bit BMP straight into a BGR888 picture (rows copied as
// stored); null for any other kind, which Qt then reads. Call after BmpLooksComplete.
QImage DecodePlainBmp24(std::string_view bytes);

// A plain 24-bit BMP (as DecodePlainBmp24 takes it) read from an open file straight into
// the picture's rows, its headers `head` and size already read. Null for any other kind
// and when the file yields fewer bytes than its headers promise.
QImage ReadPlainBmp24(int fd, std::string_view head, uint64_t fileSize);
// An uncompressed BMP of 1, 4 or 8 bits a pixel read the same way into an 8-bit indexed
// picture (the colour table padded to 256 with black; the file's depth kept, see
// StoredBitsPerPixel). Null for any other kind or a short file; EOutOfMemory when the
// picture cannot be held. Qt's reader refuses pictures over 16384 pixels a side.
QImage ReadIndexedBmp(int fd, std::string_view head, uint64_t fileSize);

// A BMP file: a plain 24-bit one, or an uncompressed one of 1, 4 or 8 bits, is read row
// by row straight into its picture, any other kind by Qt from the file itself, so a large
// file is neither held as bytes nor copied. Null for a broken or truncated file;
// EFOpenError when it cannot be read.
QImage ReadBmpFile(const std::string& fileName);

// 24-bit BMP: 14-byte file header, 40-byte info header, 2835 px/m both ways, bottom-up
// rows padded to 4 bytes, blue-green-red. Writes image to an open file, rows passed to
// the system straight from the picture. False when a write fails.
bool WriteBmp24File(const QImage& image, int fd);

} // namespace vcl::picture
