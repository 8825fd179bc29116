/*
 * Implements closing the descriptor and the read and write loops that go on after short transfers
 * and interrupted calls.
 */
#include "platform/FileDescriptor.h"
#include <unistd.h>

namespace vcl {

TFileDescriptor::~TFileDescriptor() { Close(); }

int TFileDescriptor::Close() {
    // A descriptor already released or never opened has nothing to close and reports success.
    if (fd_ < 0) return 0;
    // Not retried: after EINTR the descriptor is gone already on Linux.
    return ::close(Release());
}

ssize_t ReadFull(int fd, char* data, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = RetryOnInterrupt([&] { return ::read(fd, data + got, size - got); });
        if (n < 0) return -1;
        // Zero bytes means end of file; the shorter count is returned, not an error.
        if (n == 0) break;
        got += size_t(n);
    }
    return ssize_t(got);
}

bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = RetryOnInterrupt([&] { return ::write(fd, data + done, size - done); });
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool WriteAllAt(int fd, const char* data, size_t size, uint64_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = RetryOnInterrupt(
            [&] { return ::pwrite(fd, data + done, size - done, off_t(offset + done)); });
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

} // namespace vcl
