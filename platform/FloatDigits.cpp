// The exact decimal digits of a double: m * 2^e is m * 5^-e / 10^-e for e < 0.
#include "platform/FloatDigits.h"
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

namespace vcl::floatdigits {
namespace {

// Holds the products of the short way, which stay below 2^kMaxBits.
__extension__ typedef unsigned __int128 U128;

// Largest product the short way takes: its two halves of 10^19 then fit 64 bits.
constexpr int kMaxBits = 127;

// Long multiplication keeps nine decimal digits per limb, least significant limb first, so each
// limb prints directly as nine digits.
constexpr uint32_t kBase = 1000000000u;

// The value as m * 2^e with its sign apart; the trailing zero bits of m are moved into e.
struct Parts {
    uint64_t m = 0; // odd, 0 for zero
    int e = 0;
    bool negative = false;
};

Parts Split(double value) {
    Parts p;
    const auto bits = std::bit_cast<uint64_t>(value);
    p.negative = (bits >> 63) != 0;
    const int expField = int((bits >> 52) & 0x7FF);
    p.m = bits & ((uint64_t(1) << 52) - 1);
    if (expField == 0) {
        p.e = -1074;
    } else {
        p.m |= uint64_t(1) << 52;
        p.e = expField - 1075;
    }
    // Zero stops here, because countr_zero(0) is 64 and a shift by 64 is undefined.
    if (p.m == 0) return p;
    const int zeros = std::countr_zero(p.m);
    p.m >>= zeros;
    p.e += zeros;
    return p;
}

// Multiplies the limbs by factor in place, carrying by division by 10^9; whatever carry is left
// past the top limb becomes new limbs.
void MulSmall(std::vector<uint32_t>& n, uint32_t factor) {
    uint64_t carry = 0;
    for (auto& limb : n) {
        const uint64_t v = uint64_t(limb) * factor + carry;
        limb = uint32_t(v % kBase);
        carry = v / kBase;
    }
    while (carry) {
        n.push_back(uint32_t(carry % kBase));
        carry /= kBase;
    }
}

// Multiplies by base^count in chunks of base^chunk and then once by the rest; for base 5 and count
// 30 that is 5^13 twice, then 5^4 = 625.
void MulPow(std::vector<uint32_t>& n, uint32_t base, int count) {
    // Largest power of base that keeps limb * factor within 64 bits.
    const int chunk = base == 2 ? 29 : 13;
    uint32_t big = 1;
    for (int i = 0; i < chunk; ++i) big *= base;
    for (; count >= chunk; count -= chunk) MulSmall(n, big);
    uint32_t rest = 1;
    for (int i = 0; i < count; ++i) rest *= base;
    if (rest > 1) MulSmall(n, rest);
}

// Drops the trailing zeros of s and sets the point for `fraction` digits after it.
Decimal Finish(std::string s, int fraction, bool negative) {
    Decimal d;
    d.negative = negative;
    // Counted before the zeros are dropped, so dropping them only shortens digits: "50" with one
    // fraction digit gives point 1 and digits "5", which is 5.
    d.point = int(s.size()) - fraction;
    while (!s.empty() && s.back() == '0') s.pop_back();
    d.digits = std::move(s);
    return d;
}

// Built at compile time: 5^k for k up to 55, with its bit width, which Exact adds to the bit width
// of m to bound the product.
struct Pow5 {
    std::array<U128, 56> value{};
    std::array<int, 56> bits{};
    constexpr Pow5() {
        U128 v = 1;
        for (size_t k = 0; k < value.size(); ++k) {
            value[k] = v;
            int b = 0;
            for (U128 x = v; x; x >>= 1) ++b;
            bits[k] = b;
            v *= 5;
        }
    }
};
constexpr Pow5 kPow5;

// std::to_chars takes 64 bits at most, so n is printed as its quotient and remainder by 10^19,
// with the remainder zero-padded to 19 digits: 10^19 + 5 gives "1" and "0000000000000000005".
std::string Digits(U128 n) {
    constexpr uint64_t kTen19 = 10000000000000000000ull;
    char buf[40];
    char* end;
    if (n < kTen19) {
        end = std::to_chars(buf, buf + sizeof buf, uint64_t(n)).ptr;
    } else {
        end = std::to_chars(buf, buf + sizeof buf, uint64_t(n / kTen19)).ptr;
        const auto low = uint64_t(n % kTen19);
        char digits[20];
        char* lowEnd = std::to_chars(digits, digits + sizeof digits, low).ptr;
        const auto count = size_t(lowEnd - digits);
        for (size_t i = count; i < 19; ++i) *end++ = '0';
        for (size_t i = 0; i < count; ++i) *end++ = digits[i];
    }
    return std::string(buf, end);
}

} // namespace

Decimal ExactLong(double value) {
    const Parts p = Split(value);
    Decimal d;
    d.negative = p.negative;
    if (p.m == 0) return d;
    std::vector<uint32_t> n;
    // m is split into base-10^9 limbs and then becomes m*2^e, or m*5^-e, which is value*10^-e and
    // so has -e decimals.
    for (uint64_t v = p.m; v; v /= kBase) n.push_back(uint32_t(v % kBase));
    if (p.e >= 0)
        MulPow(n, 2, p.e);
    else
        MulPow(n, 5, -p.e);
    std::string s = std::to_string(n.back());
    // Every limb below the top one is padded to nine digits, so zeros inside the number survive.
    for (size_t i = n.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(n[i]);
        s.append(9 - limb.size(), '0');
        s += limb;
    }
    return Finish(std::move(s), p.e < 0 ? -p.e : 0, p.negative);
}

Decimal Exact(double value) {
    const Parts p = Split(value);
    if (p.m == 0) {
        Decimal d;
        d.negative = p.negative;
        return d;
    }
    // The product needs at most the sum of the factors' bit widths, so keeping that sum within
    // kMaxBits keeps it below 2^127; 1.0 gives m = 1, e = 0, digits "1" and point 1.
    const int bits = int(std::bit_width(p.m));
    if (p.e >= 0) {
        if (bits + p.e <= kMaxBits) return Finish(Digits(U128(p.m) << p.e), 0, p.negative);
    } else if (-p.e < int(kPow5.value.size()) && bits + kPow5.bits[size_t(-p.e)] <= kMaxBits) {
        return Finish(Digits(U128(p.m) * kPow5.value[size_t(-p.e)]), -p.e, p.negative);
    }
    return ExactLong(value);
}

} // namespace vcl::floatdigits
