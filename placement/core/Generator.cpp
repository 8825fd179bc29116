/*
 * Implements the generator: Below steps the linear congruential seed and scales it into a range,
 * and Between maps two bounds onto Below.
 */
#include "placement/core/Generator.h"
#include "platform/Counter.h"

namespace zetmor {

uint32_t TRandom::Below(uint32_t n) {
    Seed = Seed * 134775813u + 1u;
    // Example: seed 2^31 with n 20 gives (2^31 × 20) >> 32 = 10.
    return static_cast<uint32_t>((static_cast<uint64_t>(Seed) * n) >> 32);
}

int32_t TRandom::Between(int32_t a, int32_t b) {
    const uint32_t ua = static_cast<uint32_t>(a);
    const uint32_t ub = static_cast<uint32_t>(b);
    // With a = −350 and b = 350 the span is 700, giving −350 .. 349.
    if (b >= a) return static_cast<int32_t>(ua + Below(ub - ua));
    return static_cast<int32_t>(ub + Below(ua - ub));
}

uint32_t SeedFromClock() {
    // Truncation keeps the fast-changing low bits of the nanosecond count.
    return static_cast<uint32_t>(static_cast<uint64_t>(vcl::QueryPerformanceCounter()));
}

} // namespace zetmor
