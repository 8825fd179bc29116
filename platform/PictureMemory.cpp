// Pixel memory of our own for large pictures. A fresh page costs a fault on its first
// touch (and on a virtual machine another in the host), which for a picture of hundreds
// of MB outweighs reading or mixing it. So blocks are 2 MiB aligned with transparent huge
// pages asked for, a new block is touched by several threads at once (the faults are
// served in parallel), and the blocks of released pictures are kept for the next picture
// of the same size: loading the same files again, or another run of the same side.
#include <sys/mman.h>
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>
#include "platform/PictureMemory.h"

namespace vcl::picture {
namespace {

constexpr size_t kHuge = size_t(2) << 20;
constexpr size_t kPage = 4096;

struct Block {
    void* data;
    size_t size;
};

std::mutex lock;
std::vector<Block> spares;
size_t mapped = 0, peak = 0;

size_t Rounded(size_t bytes) {
    return bytes >= kHuge ? (bytes + kHuge - 1) / kHuge * kHuge
                          : (bytes + kPage - 1) / kPage * kPage;
}

void UnmapLocked(Block b) {
    munmap(b.data, b.size);
    mapped -= b.size;
}

void Touch(uint8_t* from, uint8_t* to) {
    for (volatile uint8_t* p = from; p < to; p += kPage) *p = 0;
}

// The block is written whole soon after anyway; here its faults come in parallel. A
// thread is worth starting for 8 MiB or more of its own.
void Prefault(uint8_t* p, size_t size) {
    constexpr size_t kShare = size_t(8) << 20;
    const size_t pages = size / kHuge;
    const size_t threads =
        std::max<size_t>(1, std::min<size_t>(std::thread::hardware_concurrency(), size / kShare));
    std::vector<std::thread> workers;
    for (size_t t = 1; t < threads; ++t) {
        uint8_t* from = p + pages * t / threads * kHuge;
        uint8_t* to = p + pages * (t + 1) / threads * kHuge;
        try {
            workers.emplace_back(Touch, from, to);
        } catch (const std::system_error&) {
            Touch(from, to); // no thread to spare: this one does it
        }
    }
    Touch(p, p + pages / threads * kHuge);
    for (std::thread& w : workers) w.join();
}

Block MapLocked(size_t size) {
    // Over-map by 2 MiB and trim, so the block starts on a huge-page boundary.
    const size_t span = size + kHuge;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto* p = static_cast<uint8_t*>(raw);
    auto* aligned =
        reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1));
    if (aligned > p) munmap(p, size_t(aligned - p));
    if (aligned + size < p + span) munmap(aligned + size, size_t(p + span - aligned - size));
    madvise(aligned, size, MADV_HUGEPAGE);
    Prefault(aligned, size);
    mapped += size;
    peak = std::max(peak, mapped);
    return {aligned, size};
}

// A kept block of exactly this size, or a new one. A miss drops every kept block first,
// so what is mapped never exceeds the most that was in use at once.
Block Take(size_t size) {
    std::lock_guard guard(lock);
    const auto same =
        std::find_if(spares.begin(), spares.end(), [&](const Block& b) { return b.size == size; });
    if (same != spares.end()) {
        const Block b = *same;
        spares.erase(same);
        return b;
    }
    for (const Block& b : spares) UnmapLocked(b);
    spares.clear();
    return MapLocked(size);
}

void Release(void* info) {
    auto* block = static_cast<Block*>(info);
    {
        std::lock_guard guard(lock);
        spares.push_back(*block);
    }
    delete block;
}

} // namespace

QImage NewPicture(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return {};
    const size_t bpl = (size_t(width) * QImage(1, 1, format).depth() + 31) / 32 * 4;
    if (bpl > size_t(INT32_MAX)) throw std::bad_alloc();
    // Small pictures gain nothing from blocks of their own.
    if (bpl * size_t(height) < kHuge) {
        QImage image(width, height, format);
        if (image.isNull()) throw std::bad_alloc();
        return image;
    }
    auto* block = new Block(Take(Rounded(bpl * size_t(height))));
    QImage image(static_cast<uchar*>(block->data), width, height, qsizetype(bpl), format, &Release,
                 block);
    if (image.isNull()) {
        Release(block);
        throw std::bad_alloc();
    }
    return image;
}

void ReleaseSparePictureMemory() {
    std::lock_guard guard(lock);
    for (const Block& b : spares) UnmapLocked(b);
    spares.clear();
}

size_t PictureMemoryMapped() {
    std::lock_guard guard(lock);
    return mapped;
}

size_t PictureMemoryPeak() {
    std::lock_guard guard(lock);
    return peak;
}

void ResetPictureMemoryPeak() {
    std::lock_guard guard(lock);
    peak = mapped;
}

} // namespace vcl::picture
