#pragma once
// Runs a piece of a test in a child process whose address space is capped, so a path
// that runs out of memory is reached without using up the machine's memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace addresslimit {

// The sanitizers reserve far more address space than any cap these tests set.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAvailable = false;
#else
constexpr bool kAvailable = true;
#endif

// Bytes of address space the process holds now.
inline size_t MappedNow() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * size_t(sysconf(_SC_PAGESIZE));
}

// Forks; the child caps its address space at what it holds now plus `extra` bytes, runs
// `body` and ends with its result as the exit code (a body that hangs is ended after
// `seconds`). The child's exit code, or -1 when it did not exit normally.
inline int RunCapped(size_t extra, const std::function<int()>& body, unsigned seconds = 60) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::alarm(seconds);
        const rlim_t cap = rlim_t(MappedNow() + extra);
        const rlimit limit{cap, cap};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code); // no destructors of the parent's objects in the child
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace addresslimit
