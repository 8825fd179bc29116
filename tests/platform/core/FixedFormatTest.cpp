/*
 * Checks fixed-notation and general float-to-text conversion. It covers significant-digit
 * precision, decimal places, rounding of halves away from zero, the switch to exponent form, the
 * decimal separator, and infinities and NaN. The position table runs once under a comma and once
 * under a point, and WithSep supplies each expected text for the separator in force.
 */
#include <gtest/gtest.h>
#include <string>
#include "platform/Convert.h"
#include "SeparatorTestSupport.h"
#include "tests/support/FloatToStr.h"
#include "tests/support/ScopedFormatSettings.h"

namespace {

using separatortest::WithSep;

// Worked rows: 1234.567 keeps five significant digits, 1234.6, and is then padded to two decimals,
// 1234.60. 99999.6 rounds to 100000, which has six digits, so it switches to exponent form 1E05,
// while 99999.4 stays 99999.00.
struct Fixed {
    float value;
    const char* text;
};

// Coordinates as the map editor holds them (32-bit floats), precision 5, 2 decimals.
const Fixed kPositionTable[] = {
    {0.0f, "0.00"},           {400.0f, "400.00"},     {-12.5f, "-12.50"},
    {3.14159f, "3.14"},       {0.125f, "0.13"},       {0.015f, "0.01"},
    {-0.004f, "0.00"},        {-0.006f, "-0.01"},     {1234.567f, "1234.60"},
    {12345.6f, "12346.00"},   {99999.4f, "99999.00"}, {99999.6f, "1E05"},
    {123456.0f, "1.2346E05"}, {-0.0f, "0.00"},        {12.5f, "12.50"},
    {-3.0f, "-3.00"},         {99999.5f, "1E05"},     {-123456.0f, "-1.2346E05"},
    {999.995f, "999.99"},     {999.996f, "1000.00"},  {1e10f, "1E10"},
    {0.005f, "0.00"},         {0.0051f, "0.01"},      {1.0e-30f, "0.00"},
    {3.4e38f, "3.4E38"},
};

class FixedPosition : public testing::TestWithParam<char> {};

// sep comes from the instantiation, once ',' and once '.'.
TEST_P(FixedPosition, TableUnderSeparator) {
    const char sep = GetParam();
    for (const auto& c : kPositionTable)
        EXPECT_EQ(vcl::FloatToStrFixed(c.value, 5, 2, sep), WithSep(c.text, sep)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Separators, FixedPosition, testing::Values(',', '.'));

struct FixedCase {
    double value;
    int precision, digits;
    const char* text;
};

TEST(FloatToStrFixed, OtherPrecisionsAndDigits) {
    const FixedCase cases[] = {
        {12.34, 6, 1, "12.3"},
        {0.05, 6, 1, "0.1"}, // 0.05 is just above
        {0.25, 6, 1, "0.3"},
        {0.35, 6, 1, "0.3"}, // 0.35 is just below
        {1234567.0, 6, 1, "1.23457E6"},
        {59.96, 6, 1, "60.0"},
        {2.5, 5, 0, "3"},
        {-2.5, 5, 0, "-3"}, // half up, not to even
        {1e6, 5, 0, "1E6"},
        {123456789.0, 5, 5, "1.2346E0008"},
        {1e-300, 15, 2, "0.00"},
        {-1e300, 5, 2, "-1E300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vcl::FloatToStrFixed(c.value, c.precision, c.digits, '.'), c.text)
            << c.value << " " << c.precision << " " << c.digits;
}

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

TEST(FloatToStrGeneral, FifteenAndFiveDigits) {
    const GeneralCase cases[] = {
        {1.5, 15, "1.5"},
        {double(0.1f), 15, "0.100000001490116"},
        {double(1.9f), 15, "1.89999997615814"},
        {0.0, 15, "0"},
        {-0.0, 15, "0"},
        {2.0, 15, "2"},
        {-0.75, 15, "-0.75"},
        {0.00001, 15, "0.00001"},
        {0.000001, 15, "1E-6"},
        {double(1.5e-6f), 15, "1.50000005305628E-6"},
        {1.5e-6, 15, "1.5E-6"},
        {999999999999999.0, 15, "999999999999999"},
        {1e15, 15, "1E15"},
        {123456789012345678.0, 15, "1.23456789012346E17"},
        {1.004, 5, "1.004"},
        {1.0 / 150, 5, "0.0066667"},
        {3.375, 5, "3.375"},
        {0.7, 5, "0.7"},
        {123456.0, 5, "1.2346E5"},
        {99999.5, 5, "1E5"},
        {99999.4, 5, "99999"},
        {0.125, 2, "0.13"},
        {2.5, 1, "3"},
    };
    // At 15 digits a float widened to double shows its binary error, as 0.1f gives
    // 0.100000001490116. 0.00001 stays fixed while 0.000001 goes to exponent form, and 1e15, with
    // 16 integer digits, goes to exponent form as well.
    for (const auto& c : cases)
        EXPECT_EQ(vcl::FloatToStrGeneral(c.value, c.precision, '.'), c.text)
            << c.value << " " << c.precision;
}

TEST(FloatToStrGeneral, UserSeparatorAndFloatToStr) {
    EXPECT_EQ(vcl::FloatToStrGeneral(1.5, 15, ','), "1,5");
    EXPECT_EQ(vcl::FloatToStrGeneral(1.5e-6, 15, ','), "1,5E-6");
    // Sets the separator that FloatToStr uses when none is passed. The second setting, built last,
    // is the one in force for the second check.
    vcl::ScopedFormatSettings comma(',');
    EXPECT_EQ(vcl::FloatToStr(0.25), "0,25");
    vcl::ScopedFormatSettings point('.');
    EXPECT_EQ(vcl::FloatToStr(0.25), "0.25");
}

TEST(FloatToStr, NotFiniteValues) {
    // Values that are not finite give fixed words in both forms, with a minus sign for negative
    // infinity.
    EXPECT_EQ(vcl::FloatToStrGeneral(std::numeric_limits<double>::infinity(), 15, '.'), "INF");
    EXPECT_EQ(vcl::FloatToStrFixed(-std::numeric_limits<double>::infinity(), 5, 2, '.'), "-INF");
    EXPECT_EQ(vcl::FloatToStrFixed(std::numeric_limits<double>::quiet_NaN(), 5, 2, '.'), "NAN");
}

} // namespace
