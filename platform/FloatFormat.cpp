// FloatToStrFixed / FloatToStrGeneral on the exact decimal expansion of a double.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/Convert.h"

namespace vcl {
namespace {

// value = 0.digits * 10^point; digits has no leading or trailing zeros (empty for 0).
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;
};

constexpr uint32_t kBase = 1000000000u;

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

Decimal Exact(double value) {
    Decimal d;
    const auto bits = std::bit_cast<uint64_t>(value);
    d.negative = (bits >> 63) != 0;
    const int expField = int((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e;
    if (expField == 0) {
        e = -1074;
    } else {
        m |= uint64_t(1) << 52;
        e = expField - 1075;
    }
    if (m == 0) return d;
    while ((m & 1) == 0) { m >>= 1; ++e; }
    std::vector<uint32_t> n;
    for (uint64_t v = m; v; v /= kBase) n.push_back(uint32_t(v % kBase));
    if (e >= 0) MulPow(n, 2, e);
    else MulPow(n, 5, -e);  // m * 2^e = m * 5^-e / 10^-e
    std::string s = std::to_string(n.back());
    for (size_t i = n.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(n[i]);
        s.append(9 - limb.size(), '0');
        s += limb;
    }
    d.point = int(s.size()) + std::min(e, 0);
    while (!s.empty() && s.back() == '0') s.pop_back();
    d.digits = std::move(s);
    return d;
}

// Keeps `keep` significant digits; the first dropped digit decides (5 and up rounds up).
void Round(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) { d.digits.clear(); return; }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

std::string Scientific(const Decimal& d, char sep, int expDigits) {
    std::string s = d.negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += sep;
        s.append(d.digits, 1);
    }
    s += 'E';
    int exp = d.point - 1;
    if (exp < 0) { s += '-'; exp = -exp; }
    std::string e = std::to_string(exp);
    if (int(e.size()) < expDigits) s.append(expDigits - e.size(), '0');
    return s + e;
}

// Plain positional form with at least `minDecimals` decimals.
std::string Positional(const Decimal& d, char sep, int minDecimals) {
    std::string s = d.negative ? "-" : "";
    const int n = int(d.digits.size());
    if (d.point <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < d.point; ++i) s += i < n ? d.digits[i] : '0';
    }
    std::string frac;
    if (d.point < 0) frac.append(-d.point, '0');
    if (n > std::max(d.point, 0)) frac.append(d.digits, std::max(d.point, 0));
    if (int(frac.size()) < minDecimals) frac.append(minDecimals - frac.size(), '0');
    if (!frac.empty()) s += sep + frac;
    return s;
}

bool NonFinite(double value, std::string& out) {
    if (std::isnan(value)) out = "NAN";
    else if (std::isinf(value)) out = value < 0 ? "-INF" : "INF";
    else return false;
    return true;
}

} // namespace

std::string FloatToStrFixed(double value, int precision, int digits, char decimalSeparator) {
    std::string special;
    if (NonFinite(value, special)) return special;
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    Decimal d = Exact(value);
    Round(d, std::min(precision, d.point + digits));
    if (d.digits.empty()) {
        d.negative = false;
        d.point = 0;
        return Positional(d, decimalSeparator, digits);
    }
    if (d.point > precision) return Scientific(d, decimalSeparator, std::min(digits, 4));
    return Positional(d, decimalSeparator, digits);
}

std::string FloatToStrGeneral(double value, int precision, char decimalSeparator) {
    std::string special;
    if (NonFinite(value, special)) return special;
    precision = std::clamp(precision, 1, 18);
    Decimal d = Exact(value);
    Round(d, precision);
    if (d.digits.empty()) return "0";
    // Fixed form from 0.00001 up to `precision` integer digits.
    if (d.point > precision || d.point < -4) return Scientific(d, decimalSeparator, 0);
    return Positional(d, decimalSeparator, 0);
}

} // namespace vcl
