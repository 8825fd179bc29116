/*
 * Reads the steady clock in nanoseconds, so the frequency is fixed at 10^9 ticks per second.
 */
#include "platform/Counter.h"
#include <chrono>

namespace vcl {

int64_t QueryPerformanceCounter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t QueryPerformanceFrequency() { return 1'000'000'000; }

} // namespace vcl
