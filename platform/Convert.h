#pragma once
// Number <-> text with the class library's semantics. Independent of the C locale.
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/FormatSettings.h"

namespace vcl {

// Fixed-point form (FloatToStrF ffFixed): precision significant digits, `digits`
// decimals; scientific form when the value needs more integer digits than precision.
// The value is taken as its exact binary value (a float widened to double stays exact).
std::string FloatToStrFixed(double value, int precision, int digits, char decimalSeparator);

// General form (FloatToStrF ffGeneral / FloatToStr): shortest of fixed and scientific
// with `precision` significant digits, trailing zeros dropped.
std::string FloatToStrGeneral(double value, int precision, char decimalSeparator);

// Text to float: blanks around, optional sign, digits with at most one decimal
// separator, optional exponent. Raises EConvertError
// "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text, char decimalSeparator);
inline double StrToFloat(std::string_view text) {
    return StrToFloat(text, FormatSettings().DecimalSeparator);
}
bool TryStrToFloat(std::string_view text, double& value, char decimalSeparator);

// Text to 32-bit integer: leading blanks, optional sign, decimal digits or hexadecimal
// after $, x, X, 0x, 0X (up to 8 digits, two's complement). Raises EConvertError
// "'<text>' is not a valid integer value".
int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);
int32_t StrToIntDef(std::string_view text, int32_t defaultValue);

// Decimal text of an integer.
std::string IntToStr(int64_t value);

} // namespace vcl
