#include "platform/MemoryReuse.h"

#include <malloc.h>

namespace vcl {

void KeepFreedMemory() {
    // Both set: either one alone stops the allocator from adapting the other.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

} // namespace vcl
