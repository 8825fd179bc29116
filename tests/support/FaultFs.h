#pragma once
// File system faults for tests. The suite runs as root, where permission bits stop no
// write: a read-only file is a read-only bind mount of it and a full folder a tiny
// tmpfs, both in a mount namespace of this process, so nothing outlives the test.
// Each returns false when the machine does not allow it; the caller then skips.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>

namespace faultfs {

// True when a write-open of path fails.
inline bool Unwritable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

// Mounts made after this are private to the process and vanish with it.
inline bool PrivateMounts() {
    static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ok;
}

// Makes the existing file path read-only. Undo with Release(path).
inline bool MakeReadOnly(const std::string& path) {
    if (::geteuid() != 0) {
        ::chmod(path.c_str(), 0444);
        return Unwritable(path);
    }
    if (!PrivateMounts() || ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    if (::mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0 ||
        !Unwritable(path)) {
        ::umount2(path.c_str(), MNT_DETACH);
        return false;
    }
    return true;
}

// Mounts an empty tmpfs of `bytes` (whole pages) on the existing folder dir.
inline bool MountSmallFolder(const std::string& dir, size_t bytes) {
    if (!PrivateMounts()) return false;
    const std::string opts = "size=" + std::to_string(bytes) + ",mode=0777";
    return ::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opts.c_str()) == 0;
}

inline void Release(const std::string& path) { ::umount2(path.c_str(), MNT_DETACH); }

} // namespace faultfs
