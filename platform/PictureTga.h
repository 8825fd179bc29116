#pragma once
// Truevision TGA pictures of our own: the reader and the 24-bit writer.
#include <QImage>
#include <cstddef>
#include <string_view>

namespace vcl::picture {

// Null image when the bytes are not a TGA picture this reader understands.
QImage DecodeTga(std::string_view bytes);

// The writer passes its bytes to a sink of blocks; rows are produced one at a time so a
// large sheet is never held twice. TGA type 2, 24-bit, no id, no colour map, top-left
// origin flag (0x20), top row first.
using ByteSink = void (*)(void* context, const char* data, size_t size);
void WriteTga24(const QImage& image, ByteSink sink, void* context);

} // namespace vcl::picture
