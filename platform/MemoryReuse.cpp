#include "platform/MemoryReuse.h"

#include <malloc.h>

namespace vcl {

void KeepFreedMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    // Both set: either one alone stops the allocator from adapting the other.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    // A sanitized build's allocator keeps its own heap: there the call only woke glibc's
    // unused one, and LeakSanitizer's check at exit then crashed now and again.
}

} // namespace vcl
