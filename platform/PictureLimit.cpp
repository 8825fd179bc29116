// The limit on a picture read: its memory is asked for before any pixel is read, so a
// picture too large to hold is told apart from a broken file.
#include <sys/sysinfo.h>
#include <atomic>
#include "platform/Exceptions.h"
#include "platform/PictureMemory.h"

namespace vcl::picture {

namespace {

// The machine's memory and swap: more than that cannot be held whatever the process.
uint64_t MachineMemory() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return UINT64_MAX;
    return (uint64_t(info.totalram) + info.totalswap) * info.mem_unit;
}

std::atomic<uint64_t> memoryLimit{0}; // 0: the machine's memory

} // namespace

void SetPictureMemoryLimit(uint64_t bytes) { memoryLimit = bytes; }

QImage AllocatePicture(QSize size, QImage::Format format) {
    const uint64_t depth = uint64_t(QImage(1, 1, format).depth());
    const uint64_t bytes = (uint64_t(size.width()) * depth + 31) / 32 * 4 * uint64_t(size.height());
    const uint64_t limit = memoryLimit ? memoryLimit.load() : MachineMemory();
    if (bytes > limit) throw EOutOfMemory();
    QImage image(size, format);
    if (image.isNull()) throw EOutOfMemory();
    return image;
}

} // namespace vcl::picture
