/*
 * Picks one of the row-mix routines at the first call and sends every later call to it. The
 * portable loop weights A by the mask byte e and B by 255 - e.
 */
#include "transitions/core/Mix.h"

namespace fesk {

void MixRowPortable(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o,
                    size_t pixels) {
    for (size_t p = 0; p < pixels; ++p) {
        // Example: a = 200, b = 100, e = 128 gives f = 127 and 100*127 + 200*128 = 38300, and
        // 38300 >> 8 = 149. Because the weights sum to 255 and the shift divides by 256, e = 255
        // with a = 255 gives 254, not 255.
        const uint32_t e = m[p], f = 255 - e;
        o[3 * p] = uint8_t((b[3 * p] * f + a[3 * p] * e) >> 8);
        o[3 * p + 1] = uint8_t((b[3 * p + 1] * f + a[3 * p + 1] * e) >> 8);
        o[3 * p + 2] = uint8_t((b[3 * p + 2] * f + a[3 * p + 2] * e) >> 8);
    }
}

namespace {

MixRowFn Choose() {
    // The widest vector path the processor supports is tried first, then AVX2, then the portable
    // loop, which every machine can run.
    if (MixRowFn f = MixRowAvx512()) return f;
    if (MixRowFn f = MixRowAvx2()) return f;
    return &MixRowPortable;
}

} // namespace

void MixRow(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o, size_t pixels) {
    // A function-local static is initialised exactly once, thread-safely, on the first call, so
    // the CPU is probed only then.
    static const MixRowFn chosen = Choose();
    chosen(a, b, m, o, pixels);
}

} // namespace fesk
