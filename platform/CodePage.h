#pragma once
// Code page 1250 at the edges: files hold 8-bit text, the program holds UTF-8.
#include <string>
#include <string_view>

namespace cp1250 {

// Every byte maps to one character; the five unassigned bytes map to the C1 control
// characters of the same value, so a round trip keeps them.
std::string ToUtf8(std::string_view bytes);

// Characters without a byte in the code page become '?'; malformed UTF-8 becomes '?'.
std::string FromUtf8(std::string_view utf8);

} // namespace cp1250
