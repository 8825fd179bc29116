#include "transitions/core/PictureBuffers.h"
#include <sys/mman.h>
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace fesk {
namespace {

constexpr size_t kHuge = size_t(2) << 20;
constexpr size_t kPage = 4096;
constexpr size_t kSpares = 2;

struct Block {
    void* data;
    size_t size;
};

std::mutex lock;
std::vector<Block> spares;
size_t inUse = 0, peak = 0;

void Unmap(Block b) {
    munmap(b.data, b.size);
    inUse -= b.size;
}

size_t Rounded(size_t bytes) {
    return bytes >= kHuge ? (bytes + kHuge - 1) / kHuge * kHuge : (bytes + kPage - 1) / kPage * kPage;
}

Block Map(size_t size) {
    // Over-map by 2 MiB and trim, so the block starts on a huge-page boundary.
    const size_t span = size >= kHuge ? size + kHuge : size;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto* p = static_cast<uint8_t*>(raw);
    if (span != size) {
        auto* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1));
        if (aligned > p) munmap(p, size_t(aligned - p));
        if (aligned + size < p + span) munmap(aligned + size, size_t(p + span - aligned - size));
        p = aligned;
        madvise(p, size, MADV_HUGEPAGE);
    }
    inUse += size;
    peak = std::max(peak, inUse);
    return {p, size};
}

struct Owned {
    Block block;
};

void Release(void* info) {
    auto* owned = static_cast<Owned*>(info);
    std::lock_guard guard(lock);
    spares.push_back(owned->block);
    while (spares.size() > kSpares) {
        Unmap(spares.front());
        spares.erase(spares.begin());
    }
    delete owned;
}

} // namespace

QImage NewPicture(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return {};
    const size_t bpl = (size_t(width) * QImage(1, 1, format).depth() + 31) / 32 * 4;
    if (bpl > size_t(INT32_MAX)) throw std::bad_alloc();
    const size_t size = Rounded(bpl * size_t(height));
    auto* owned = new Owned{};
    {
        std::lock_guard guard(lock);
        auto same = std::find_if(spares.begin(), spares.end(),
                                 [&](const Block& b) { return b.size == size; });
        if (same != spares.end()) {
            owned->block = *same;
            spares.erase(same);
        } else {
            // A run of another size: drop what was kept before mapping anew.
            for (const Block& b : spares) Unmap(b);
            spares.clear();
            try {
                owned->block = Map(size);
            } catch (...) {
                delete owned;
                throw;
            }
        }
    }
    QImage image(static_cast<uchar*>(owned->block.data), width, height, qsizetype(bpl), format,
                 &Release, owned);
    if (image.isNull()) {
        Release(owned);
        throw std::bad_alloc();
    }
    return image;
}

void ReleaseSpareBuffers() {
    std::lock_guard guard(lock);
    for (const Block& b : spares) Unmap(b);
    spares.clear();
}

size_t PictureBytesInUse() {
    std::lock_guard guard(lock);
    return inUse;
}

size_t PictureBytesPeak() {
    std::lock_guard guard(lock);
    return peak;
}

} // namespace fesk
