/*
 * Thin wrappers that expose the picture layer's allocation, spare-buffer release and memory
 * counters under this namespace.
 */
#include "transitions/core/PictureBuffers.h"
#include "platform/PictureCodecs.h"

namespace fesk {

QImage NewPicture(int width, int height, QImage::Format format) {
    return vcl::picture::NewPicture(width, height, format);
}

void ReleaseSpareBuffers() { vcl::picture::ReleaseSparePictureMemory(); }

size_t PictureBytesInUse() { return vcl::picture::PictureMemoryMapped(); }

size_t PictureBytesPeak() { return vcl::picture::PictureMemoryPeak(); }

} // namespace fesk
