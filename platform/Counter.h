#pragma once
// A high-resolution counter and its frequency (ticks per second).
#include <cstdint>

namespace vcl {
int64_t QueryPerformanceCounter();
int64_t QueryPerformanceFrequency();
} // namespace vcl
