#pragma once
// A file descriptor closed on every path, and the system calls that are resumed when a
// signal interrupts them.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <utility>

namespace vcl {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd = -1) : fd_(fd) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : fd_(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&&) = delete;
    ~TFileDescriptor();

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    // Closes now; 0, or -1 with errno (a failed close can mean lost writes).
    int Close();

private:
    int fd_;
};

// Calls call again while it fails (a negative result) with EINTR.
template <class F> auto RetryOnInterrupt(F&& call) {
    for (;;) {
        const auto r = call();
        if (!(r < 0 && errno == EINTR)) return r;
    }
}

// The same for calls that return their error number (posix_fallocate, say).
template <class F> int RetryOnInterruptCode(F&& call) {
    for (;;) {
        const int r = call();
        if (r != EINTR) return r;
    }
}

// Reads until size bytes are in or the file ends: the count read, or -1 with errno.
ssize_t ReadFull(int fd, char* data, size_t size);
// Writes all of data, at offset when one is given; false on an error or no progress.
bool WriteAll(int fd, const char* data, size_t size);
bool WriteAllAt(int fd, const char* data, size_t size, uint64_t offset);

} // namespace vcl
