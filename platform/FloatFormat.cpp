// FloatToStrFixed / FloatToStrGeneral on the exact decimal expansion of a double.
#include <algorithm>
#include <cmath>
#include <string>
#include "platform/Convert.h"
#include "platform/FloatDigits.h"

namespace vcl {
namespace {

using floatdigits::Decimal;
using floatdigits::Exact;

// Keeps `keep` significant digits; the first dropped digit decides (5 and up rounds up).
void Round(Decimal& d, int keep) {
    // Dropping nothing changes nothing. A negative keep means even the first digit lies beyond the
    // cut, so the value rounds to zero.
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    // A carry through nines past the first digit adds a new leading '1': "9996" kept to 3 digits
    // becomes "1000" with point one higher, then "1" once the trailing zeros go.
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

// digits must not be empty. Since 0.d*10^point equals d.d*10^(point-1), digits "125" with point 3
// give "1.25E2"; expDigits pads the exponent with zeros.
std::string Scientific(const Decimal& d, char sep, int expDigits) {
    std::string s = d.negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += sep;
        s.append(d.digits, 1);
    }
    s += 'E';
    int exp = d.point - 1;
    if (exp < 0) {
        s += '-';
        exp = -exp;
    }
    std::string e = std::to_string(exp);
    if (int(e.size()) < expDigits) s.append(expDigits - e.size(), '0');
    return s + e;
}

// Plain positional form with at least `minDecimals` decimals.
std::string Positional(const Decimal& d, char sep, int minDecimals) {
    // whole counts the integer digits and zeros the fraction zeros before the first digit. Digits
    // "5" with point -2 give whole 0, zeros 2 and fraction 3, so "0.005"; digits "12" with point 4
    // give "1200".
    const int n = int(d.digits.size());
    const int whole = std::max(d.point, 0);
    const int zeros = std::max(-d.point, 0);             // after the point, before the digits
    const int fraction = zeros + std::max(n - whole, 0); // decimals the digits give
    const int decimals = std::max(fraction, minDecimals);
    std::string s;
    s.reserve(size_t(2 + std::max(whole, 1) + decimals));
    if (d.negative) s += '-';
    if (whole == 0) {
        s += '0';
    } else {
        s.append(d.digits, 0, size_t(std::min(whole, n)));
        if (whole > n) s.append(size_t(whole - n), '0');
    }
    if (decimals > 0) {
        s += sep;
        s.append(size_t(zeros), '0');
        if (n > whole) s.append(d.digits, size_t(whole), std::string::npos);
        s.append(size_t(decimals - fraction), '0');
    }
    return s;
}

bool NonFinite(double value, std::string& out) {
    if (std::isnan(value))
        out = "NAN";
    else if (std::isinf(value))
        out = value < 0 ? "-INF" : "INF";
    else
        return false;
    return true;
}

} // namespace

std::string FloatToStrFixed(double value, int precision, int digits, char decimalSeparator) {
    std::string special;
    if (NonFinite(value, special)) return special;
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    Decimal d = Exact(value);
    // point + digits is the number of significant digits before the cut at `digits` decimals.
    // 3.14159 with 2 decimals has point 1, keeps 3 digits and gives 3.14; 0.006 keeps 0 digits and
    // rounds up to 0.01.
    Round(d, std::min(precision, d.point + digits));
    // Rounded to nothing: written as 0 with the asked decimals and without a minus sign.
    if (d.digits.empty()) {
        d.negative = false;
        d.point = 0;
        return Positional(d, decimalSeparator, digits);
    }
    // More integer digits than precision allows go to scientific form, with the exponent padded to
    // min(digits, 4) digits.
    if (d.point > precision) return Scientific(d, decimalSeparator, std::min(digits, 4));
    return Positional(d, decimalSeparator, digits);
}

std::string FloatToStrGeneral(double value, int precision, char decimalSeparator) {
    std::string special;
    if (NonFinite(value, special)) return special;
    precision = std::clamp(precision, 1, 18);
    Decimal d = Exact(value);
    Round(d, precision);
    // Zero, -0.0 included, gives "0".
    if (d.digits.empty()) return "0";
    // Fixed form from 0.00001 up to `precision` integer digits.
    if (d.point > precision || d.point < -4) return Scientific(d, decimalSeparator, 0);
    return Positional(d, decimalSeparator, 0);
}

} // namespace vcl
