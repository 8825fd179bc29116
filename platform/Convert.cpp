// Text to number conversions; std::from_chars keeps them free of the C locale.
#include "platform/Convert.h"
#include <charconv>
#include <cmath>
#include "platform/Exceptions.h"

namespace vcl {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Checks the text by hand and copies it into a form std::from_chars accepts: a leading '+' is
// dropped, the separator becomes '.', and blanks are left out. from_chars then does the rounding.
bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    // The normal form takes at most one byte per byte read; numbers are short, so it is
    // mostly built on the stack.
    char small[64];
    std::string large;
    char* const norm = n <= sizeof small ? small : (large.resize(n), large.data());
    size_t len = 0;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') norm[len++] = '-';
        ++i;
    }
    size_t mantissaDigits = 0;
    bool seenNonZero = false, seenPoint = false;
    long long sigInt = 0;    // integer digits from the first non-zero one
    long long fracZeros = 0; // zeros after the point before the first non-zero digit
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (!seenPoint) {
                if (seenNonZero || c != '0') {
                    seenNonZero = true;
                    ++sigInt;
                }
            } else if (!seenNonZero) {
                if (c == '0')
                    ++fracZeros;
                else
                    seenNonZero = true;
            }
            norm[len++] = c;
        } else if (c == decimalSeparator && !seenPoint) {
            seenPoint = true;
            norm[len++] = '.';
        } else {
            break;
        }
    }
    // An empty text, a lone sign or a lone separator is rejected here.
    if (mantissaDigits == 0) return false;
    long long exp = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        norm[len++] = 'e';
        ++i;
        bool expNeg = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNeg = text[i] == '-';
            norm[len++] = text[i++];
        }
        const size_t start = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            norm[len++] = text[i];
            // The cap keeps exp from overflowing on long exponents; exp only feeds the range check
            // below, and from_chars still sees every digit.
            if (exp < 1000000000) exp = exp * 10 + (text[i] - '0');
        }
        if (i == start) return false;
        if (expNeg) exp = -exp;
    }
    while (i < n && text[i] == ' ') ++i;
    // Anything else after the number fails, such as a second separator or letters.
    if (i != n) return false;

    double result = 0;
    const auto [ptr, ec] = std::from_chars(norm, norm + len, result);
    // An out-of-range result covers both overflow and underflow, and the digit counts tell them
    // apart. Example: "0.001e-400" gives fracZeros 2 and exp −400, so magnitude −402 becomes zero,
    // while "1e400" gives 401 and is refused.
    if (ec == std::errc::result_out_of_range) {
        // With no non-zero digit, the value is zero whatever the exponent.
        if (!seenNonZero) {
            result = 0;
        } else {
            const long long magnitude = exp + (sigInt > 0 ? sigInt : -fracZeros);
            if (magnitude > 0) return false; // beyond the range of a double
            // Underflow keeps the sign, so "-1e-400" yields −0.0.
            result = len > 0 && norm[0] == '-' ? -0.0 : 0.0;
        }
    } else if (ec != std::errc() || ptr != norm + len) {
        return false;
    }
    if (std::isinf(result)) return false;
    value = result;
    return true;
}

double StrToFloat(std::string_view text, char decimalSeparator) {
    double v = 0;
    if (!TryStrToFloat(text, v, decimalSeparator))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

// Accumulates in 64 bits with a range check at each digit. It then applies the sign by 32-bit
// two's complement negation, so −2147483648 is accepted.
bool TryStrToInt(std::string_view text, int32_t& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const size_t start = i;
    uint64_t acc = 0;
    if (hex) {
        int significant = 0;
        for (; i < n && HexValue(text[i]) >= 0; ++i) {
            // Leading zeros do not count toward the eight-digit limit, so "$000000FF" is accepted.
            if (acc == 0 && text[i] == '0') continue;
            if (++significant > 8) return false;
            // At most eight digits fit 32 bits; "$FFFFFFFF" becomes −1 through the cast below.
            acc = acc * 16 + uint64_t(HexValue(text[i]));
        }
    } else {
        for (; i < n && IsDigit(text[i]); ++i) {
            acc = acc * 10 + uint64_t(text[i] - '0');
            // Stopping just past 2^31 keeps acc far from overflow on long digit strings.
            if (acc > 2147483648ull) return false;
        }
        // 2147483648 passes only with a minus sign.
        if (acc > (negative ? 2147483648ull : 2147483647ull)) return false;
    }
    // Fails on no digits, or on anything after them, trailing blanks included; only leading blanks
    // are skipped.
    if (i == start || i != n) return false;
    uint32_t bits = uint32_t(acc);
    // Example: "-2147483648" gives acc 2^31, and 0 − 2^31 wraps to 2^31, which is read as
    // INT32_MIN.
    if (negative) bits = 0u - bits;
    value = int32_t(bits);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

int32_t StrToIntDef(std::string_view text, int32_t defaultValue) {
    int32_t v = 0;
    // Any failed parse gives defaultValue, whatever the reason.
    return TryStrToInt(text, v) ? v : defaultValue;
}

std::string IntToStr(int64_t value) {
    // 24 bytes hold the 20 characters of INT64_MIN.
    char buf[24];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

} // namespace vcl
