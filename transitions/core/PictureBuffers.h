#pragma once
// Pixel memory for the large pictures of a run, from the picture layer: huge pages, and
// the buffers of released pictures kept for the next run of the same size.
#include <QImage>
#include <cstddef>

namespace fesk {

// A picture of width by height in format, its pixels undefined.
QImage NewPicture(int width, int height, QImage::Format format);

// Frees the kept buffers.
void ReleaseSpareBuffers();
// Bytes mapped for large pictures now (kept buffers included), and the most at any
// time (for the memory benchmark).
size_t PictureBytesInUse();
size_t PictureBytesPeak();

} // namespace fesk
