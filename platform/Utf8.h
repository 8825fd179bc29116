#pragma once
// Counting in UTF-8 text, the program's own text form.
#include <cstddef>
#include <string_view>

namespace vcl::utf8 {

// Whether the byte continues a character rather than starting one.
constexpr bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Characters in s (each counted at the byte that starts it).
inline size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Bytes of the character that starts at s[i] (1 at the end of a cut-off one).
inline size_t CharLength(std::string_view s, size_t i) {
    size_t len = 1;
    while (i + len < s.size() && IsContinuation(static_cast<unsigned char>(s[i + len]))) ++len;
    return len;
}

} // namespace vcl::utf8
