#pragma once
// The text lines the generator writes: a two-line comment header, one object line each.
#include <cstdint>
#include <string>

namespace zetmor {

std::string HeaderTitleLine();
// Bounds as read, the count exactly as the user typed it.
std::string HeaderRangeLine(int32_t xFrom, int32_t xTo, int32_t yFrom, int32_t yTo,
                            const std::string& countText);

// k tenths of a half-turn, shortest form with '.': 0, 0.1 … 0.9, 1, 1.1 … 1.9.
std::string HeadingText(uint32_t k);

// The blank before the extra parameters stays even when they are empty.
std::string ObjectLine(int32_t x, int32_t y, uint32_t k, const std::string& type,
                       const std::string& params);
// The length in bytes that no object line with these texts exceeds.
uint64_t LongestObjectLine(const std::string& type, const std::string& params);

} // namespace zetmor
