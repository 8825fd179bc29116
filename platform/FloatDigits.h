#pragma once
// The exact decimal expansion of a double, which the number formats round from.
#include <string>

namespace vcl::floatdigits {

// value = 0.digits * 10^point; digits has no leading or trailing zeros (empty for 0).
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;
};

// Any finite double. Most values, every float widened among them, take a 128-bit
// product; the rest long multiplication.
Decimal Exact(double value);
// Long multiplication only: the reference that the short way must match.
Decimal ExactLong(double value);

} // namespace vcl::floatdigits
