#pragma once
// Pixel memory for the large pictures of a run. Buffers are 2 MiB aligned with
// transparent huge pages asked for, so the first touch does not fault per 4 KiB page,
// and the buffers of released pictures are kept for the next run of the same size.
#include <QImage>
#include <cstddef>

namespace fesk {

// A picture of width by height in format, its pixels undefined.
QImage NewPicture(int width, int height, QImage::Format format);

// Frees the kept buffers (at most two are kept: the two work pictures of a run).
void ReleaseSpareBuffers();
// Bytes mapped for pictures now, and the most at any time (for the memory benchmark).
size_t PictureBytesInUse();
size_t PictureBytesPeak();

} // namespace fesk
