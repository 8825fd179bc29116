// Freed memory serves the next large operation without fresh pages from the system.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <vector>
#include "platform/MemoryReuse.h"

namespace {

long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// What an open or a save does to the heap: a few large buffers grown step by step and
// written through, then all freed.
void LargeOperation() {
    std::vector<std::vector<char>> held;
    for (const size_t size : {size_t(16) << 20, size_t(8) << 20, size_t(3) << 20}) {
        std::vector<char> v;
        for (size_t i = 0; i < size; i += 4096) {
            v.resize(i + 4096);
            v[i] = 1;
        }
        held.push_back(std::move(v));
    }
}

// The faults of a second operation, in a child: the setting is the whole process's.
long SecondOperationFaults(bool keep) {
    const pid_t child = fork();
    if (child == 0) {
        if (keep) vcl::KeepFreedMemory();
        LargeOperation();
        const long before = MinorFaults();
        LargeOperation();
        _exit(int(std::min(MinorFaults() - before, 250L)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MemoryReuse, ASecondLargeOperationTakesNoFreshPages) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    EXPECT_LT(SecondOperationFaults(true), 50);
    // Without it the system takes the memory back and gives fresh pages again.
    EXPECT_GE(SecondOperationFaults(false), 250);
}

} // namespace
