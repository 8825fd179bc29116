#pragma once
// What tests, fuzzers and benchmarks see of the picture memory (platform/PictureMemory.cpp
// and PictureLimit.cpp define these; no program calls them).
#include <cstddef>
#include <cstdint>

namespace vcl::picture {

// The most a picture read may need, in bytes; 0 (at start) is the machine's memory and swap.
void SetPictureMemoryLimit(uint64_t bytes);
void ReleaseSparePictureMemory(); // drops the kept blocks
size_t PictureMemoryMapped();     // bytes in blocks now, kept ones included
size_t PictureMemoryPeak();       // the most at any time since the last reset
void ResetPictureMemoryPeak();    // the peak starts again from what is mapped now

} // namespace vcl::picture
