#pragma once
// The program's random numbers: a 32-bit linear congruential generator whose draws
// take the high half of seed × n, so every draw below n is reproducible from the seed.
#include <cstdint>

namespace zetmor {

struct TRandom {
    uint32_t Seed = 0;

    // Advances the seed, then floor(seed × n / 2^32): 0 .. n − 1, and 0 for n = 0.
    uint32_t Below(uint32_t n);

    // From the smaller bound up to one below the larger, in either order; the bound
    // itself when both are equal. Unsigned difference, so any two 32-bit bounds work.
    int32_t Between(int32_t a, int32_t b);
};

// The seed taken once at start: the low 32 bits of the high-resolution counter.
uint32_t SeedFromClock();

} // namespace zetmor
