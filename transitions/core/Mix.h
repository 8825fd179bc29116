#pragma once
// The per-pixel mix of two 24-bit rows through an 8-bit mask row:
// O = (B * (255 - e) + A * e) >> 8 for each byte, e the mask byte of its pixel.
#include <cstddef>
#include <cstdint>

namespace fesk {

using MixRowFn = void (*)(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o,
                          size_t pixels);

// Portable per-pixel loop.
void MixRowPortable(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o,
                    size_t pixels);
// Vector paths; null when the processor lacks the instructions.
MixRowFn MixRowAvx2();
MixRowFn MixRowAvx512();

// The fastest path this processor runs, chosen once.
void MixRow(const uint8_t* a, const uint8_t* b, const uint8_t* m, uint8_t* o, size_t pixels);

} // namespace fesk
