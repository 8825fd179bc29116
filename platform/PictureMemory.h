#pragma once
// Memory of pictures read and made: a limit for pictures read, and blocks of our own for
// large ones. Both are one for the process: the limit stands for the machine's memory,
// which all pictures share, and a kept block serves whichever picture of its size comes
// next, from any caller.
#include <QImage>
#include <cstddef>
#include <cstdint>

namespace vcl::picture {

// A picture of that size and format, its pixels undefined; EOutOfMemory when it needs more
// than the machine's memory and swap or the memory is not there.
QImage AllocatePicture(QSize size, QImage::Format format);

// A picture of width by height in format, its pixels undefined. A large one lies in a
// 2 MiB aligned block with transparent huge pages asked for, so a first touch faults once
// per 2 MiB instead of per 4 KiB; a released block is kept for the next picture of its
// size, and kept blocks are dropped when a picture of another size needs a new one.
QImage NewPicture(int width, int height, QImage::Format format);

} // namespace vcl::picture
