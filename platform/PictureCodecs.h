#pragma once
// Readers and writers of our own behind Picture.h (Qt does the other kinds).
#include <QImage>
#include <cstdint>

class QIODevice;
#include <string>
#include <string_view>

namespace vcl::picture {

// Reads a picture with Qt's reader for `format`. Its memory is asked for first, against
// SetPictureMemoryLimit: EOutOfMemory when it cannot be held; null when the content does
// not fit the kind. fileBits, the bits per pixel in the file (0 unknown), is kept with a
// picture that Qt holds at another depth (StoredBitsPerPixel).
QImage ReadWithQt(QIODevice& device, const char* format, int fileBits);
// Notes the file's bits per pixel with a picture held at another depth (0: unknown).
void KeepFileBits(QImage& image, int fileBits);
// Bits per pixel of a BMP's or PNG's pixels, from the file's first bytes; 0 when unknown.
int BmpFileBits(std::string_view head);
int PngFileBits(std::string_view head);
// A picture of that size and format, its pixels undefined; EOutOfMemory when it needs more
// than the limit or the memory is not there.
QImage AllocatePicture(QSize size, QImage::Format format);
// The most a picture read may need, in bytes; 0 (at start) is the machine's memory and swap.
void SetPictureMemoryLimit(uint64_t bytes);

// Null image when the bytes are not a TGA picture this reader understands.
QImage DecodeTga(std::string_view bytes);

// Checks a BMP's headers against its size, so a truncated file is refused instead of
// being read as a partly black picture. Also rejects content that is no BMP at all.
bool BmpLooksComplete(std::string_view bytes);
// The same from the file's first bytes (at least 54 where the file has them) and its size.
bool BmpLooksComplete(std::string_view head, uint64_t fileSize);
// The common uncompressed 24-bit BMP straight into a BGR888 picture (rows copied as
// stored); null for any other kind, which Qt then reads. Call after BmpLooksComplete.
QImage DecodePlainBmp24(std::string_view bytes);

// Writers into a sink of byte blocks; rows are produced one at a time so a large sheet
// is never held twice.
using ByteSink = void (*)(void* context, const char* data, size_t size);
void WriteBmp24(const QImage& image, ByteSink sink, void* context);
void WriteTga24(const QImage& image, ByteSink sink, void* context);

// A plain 24-bit BMP (as DecodePlainBmp24 takes it) read from an open file straight into
// the picture's rows, its headers `head` and size already read. Null for any other kind
// and when the file yields fewer bytes than its headers promise.
QImage ReadPlainBmp24(int fd, std::string_view head, uint64_t fileSize);
// An uncompressed BMP of 1, 4 or 8 bits a pixel read the same way into an 8-bit indexed
// picture (the colour table padded to 256 with black; the file's depth kept, see
// StoredBitsPerPixel). Null for any other kind or a short file; EOutOfMemory when the
// picture cannot be held. Qt's reader refuses pictures over 16384 pixels a side.
QImage ReadIndexedBmp(int fd, std::string_view head, uint64_t fileSize);
// Writes image as a 24-bit BMP to an open file, rows passed to the system straight from
// the picture. False when a write fails.
bool WriteBmp24File(const QImage& image, int fd);

// A picture of width by height in format, its pixels undefined. A large one lies in a
// 2 MiB aligned block with transparent huge pages asked for, so a first touch faults once
// per 2 MiB instead of per 4 KiB; a released block is kept for the next picture of its
// size, and kept blocks are dropped when a picture of another size needs a new one.
QImage NewPicture(int width, int height, QImage::Format format);
void ReleaseSparePictureMemory();  // drops the kept blocks
size_t PictureMemoryMapped();      // bytes in blocks now, kept ones included
size_t PictureMemoryPeak();        // the most at any time since the last reset
void ResetPictureMemoryPeak();     // the peak starts again from what is mapped now

} // namespace vcl::picture
