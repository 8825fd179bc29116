#pragma once
// Readers and writers of our own behind Picture.h (Qt does the other kinds).
#include <QImage>
#include <cstdio>
#include <string>
#include <string_view>

namespace vcl::picture {

// Null image when the bytes are not a TGA picture this reader understands.
QImage DecodeTga(std::string_view bytes);

// Checks a BMP's headers against its size, so a truncated file is refused instead of
// being read as a partly black picture. Also rejects content that is no BMP at all.
bool BmpLooksComplete(std::string_view bytes);
// The common uncompressed 24-bit BMP straight into a BGR888 picture (rows copied as
// stored); null for any other kind, which Qt then reads. Call after BmpLooksComplete.
QImage DecodePlainBmp24(std::string_view bytes);

// Writers into a sink of byte blocks; rows are produced one at a time so a large sheet
// is never held twice.
using ByteSink = void (*)(void* context, const char* data, size_t size);
void WriteBmp24(const QImage& image, ByteSink sink, void* context);
void WriteTga24(const QImage& image, ByteSink sink, void* context);

} // namespace vcl::picture
