/* Preloaded into a program under test: the allocation numbered FAIL_ALLOC_AT (from 1)
 * returns null, every other one goes to the C library's own allocator. With
 * FAIL_ALLOC_COUNT naming a file, the number of allocations made is written there at
 * exit, so a test knows how far to sweep. Nothing here allocates. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdlib.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* ptr, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);
extern void __libc_free(void* ptr);

static unsigned long made;
static unsigned long failAt;
static int configured;

static unsigned long ParseCount(const char* text) {
    unsigned long n = 0;
    if (!text) return 0;
    for (; *text >= '0' && *text <= '9'; ++text) n = n * 10 + (unsigned long)(*text - '0');
    return n;
}

/* True when this allocation is the one to fail. */
static int Fails(void) {
    if (!configured) {
        configured = 1;
        failAt = ParseCount(getenv("FAIL_ALLOC_AT"));
    }
    ++made;
    if (made != failAt) return 0;
    errno = ENOMEM;
    return 1;
}

void* malloc(size_t size) { return Fails() ? NULL : __libc_malloc(size); }
void* calloc(size_t count, size_t size) { return Fails() ? NULL : __libc_calloc(count, size); }
void* realloc(void* ptr, size_t size) { return Fails() ? NULL : __libc_realloc(ptr, size); }
void free(void* ptr) { __libc_free(ptr); }
void* memalign(size_t alignment, size_t size) {
    return Fails() ? NULL : __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    return Fails() ? NULL : __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    if (Fails()) return ENOMEM;
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

__attribute__((destructor)) static void WriteCount(void) {
    const char* name = getenv("FAIL_ALLOC_COUNT");
    if (!name) return;
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    char digits[24];
    size_t at = sizeof digits;
    unsigned long n = made;
    do {
        digits[--at] = (char)('0' + n % 10);
        n /= 10;
    } while (n);
    if (write(fd, digits + at, sizeof digits - at) < 0) { /* the test sees an empty file */ }
    close(fd);
}
