#pragma once
// The mixing formula byte by byte, e = M[x / 3]: the reference every path of the
// transition generator must equal.
#include <cstddef>
#include <cstdint>

namespace fesk {

inline void MixRowPlain(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o,
                        size_t pixels) {
    for (size_t x = 0; x < 3 * pixels; ++x) {
        const uint32_t e = m[x / 3];
        o[x] = uint8_t((b[x] * (255 - e) + a[x] * e) >> 8);
    }
}

} // namespace fesk
