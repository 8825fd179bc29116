/*
 * Checks the text form of world positions with both a comma and a point as the user's decimal
 * separator, since every test runs once per parameter. FormatPos writes X and Y joined by ';' and
 * always uses '.' as the point. ParsePos and ParseFloat read such text back and raise
 * vcl::EConvertError on bad input, quoting the failing part. FormatCoord is compared with
 * vcl::FloatToStrFixed at precision 5 and two decimals, over a fixed list plus 600000 generated
 * floats.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include "editor/core/model/CTypes.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

namespace {

class PositionText : public ::testing::TestWithParam<char> {
protected:
    // Applies the test parameter as the user's decimal separator for each test.
    vcl::ScopedFormatSettings fs{GetParam()};
};

TEST_P(PositionText, FormatsEachCoordinateWithTwoDecimalsAndFiveDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0.00"},         {400.0f, "400.00"},       {-12.5f, "-12.50"},
        {3.14159f, "3.14"},     {0.125f, "0.13"},         {0.015f, "0.01"},
        {-0.004f, "0.00"},      {-0.0f, "0.00"},          {-0.006f, "-0.01"},
        {1234.567f, "1234.60"}, {12345.6f, "12346.00"},   {99999.4f, "99999.00"},
        {99999.6f, "1E05"},     {123456.0f, "1.2346E05"}, {-123456.0f, "-1.2346E05"},
    };
    // Each value is checked once as X and once as Y, so both halves of the pair follow the same
    // rules. At most five significant digits are kept, so 1234.567 becomes 1234.6, padded to
    // 1234.60. Values that round to zero lose their minus sign. 99999.6 would need six digits, so
    // it switches to the exponent form 1E05.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPos({c.value, 0.0f}), std::string(c.text) + ";0.00") << c.value;
        EXPECT_EQ(FormatPos({0.0f, c.value}), std::string("0.00;") + c.text) << c.value;
    }
    EXPECT_EQ(FormatPos({12.5f, -3.0f}), "12.50;-3.00");
}

// Every float is written as the exact-decimal formatter writes it (five digits, two
// decimals, the user's comma as a point): the halves, the edges of 1000 and random bits.
TEST_P(PositionText, EveryCoordinateAsTheExactFormatterWritesIt) {
    const auto reference = [](float v) {
        std::string s = vcl::FloatToStrFixed(v, 5, 2, vcl::FormatSettings().DecimalSeparator);
        // The reference writes the user's separator, which may be a comma, while FormatCoord
        // always writes '.', so the comma is swapped before comparing.
        if (const auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';
        return s;
    };
    std::vector<float> values = {0.005f,   0.015f,    0.125f,     -0.125f,   0.375f,   999.994f,
                                 999.995f, 999.9951f, -999.996f,  1000.0f,   -1000.0f, 1e-45f,
                                 -1e-45f,  1e-30f,    0.0049999f, 2.5e-3f,   512.125f, -512.125f,
                                 1.0f / 3, 1e20f,     INFINITY,   -INFINITY, NAN,      -0.0f};
    // The fixed seed 7 makes the 300000 rounds give the same values on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 300000; ++i) {
        // Raw bit patterns reach NaNs, infinities, subnormals and very large values.
        const auto bits = uint32_t(random());
        values.push_back(std::bit_cast<float>(bits));
        // Mostly where maps are: below 1000 in magnitude.
        values.push_back(std::ldexp(float(bits & 0xFFFFFF), int(random() % 40) - 40) *
                         (bits >> 31 ? -1.0f : 1.0f));
    }
    // ASSERT stops at the first mismatch, so one bad value does not produce hundreds of thousands
    // of reports.
    for (const float v : values) ASSERT_EQ(FormatCoord(v), reference(v)) << v;
}

TEST_P(PositionText, ParsesPointAndTheUsersSeparator) {
    const struct {
        const char* text;
        float x, y;
    } cases[] = {
        {"12.5;-3", 12.5f, -3.0f},
        {"  12.5 ;  -3  ", 12.5f, -3.0f},
        {"1.2346E05;0.00", 1.2346e5f, 0.0f},
        {"+4e-1;2", 0.4f, 2.0f},
    };
    for (const auto& c : cases) {
        TWorldPos p = ParsePos(c.text);
        EXPECT_FLOAT_EQ(p.X, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.Y, c.y) << c.text;
    }
    // The comma form is checked only in the Comma instance.
    if (GetParam() == ',') {
        TWorldPos p = ParsePos("1,5;2");
        EXPECT_FLOAT_EQ(p.X, 1.5f);
        EXPECT_FLOAT_EQ(p.Y, 2.0f);
    }
}

TEST_P(PositionText, RejectsMalformedPositionsWithTheConvertedPart) {
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"12.5", "'' is not a valid floating point value"},
        {"1;2;3", "'2;3' is not a valid floating point value"},
        {"a;1", "'a' is not a valid floating point value"},
        {"1;", "'' is not a valid floating point value"},
        {"1e39;0", "'1e39' is not a valid floating point value"},
        {"0;-4e38", "'-4e38' is not a valid floating point value"},
    };
    // Each message quotes the part that failed. A missing ';' leaves Y empty, and a second ';'
    // stays inside Y. Values beyond float range such as 1e39 fail instead of becoming infinity.
    for (const auto& c : cases) {
        try {
            ParsePos(c.text);
            // ADD_FAILURE is used instead of FAIL so the loop goes on to the remaining cases.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const vcl::EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
        }
    }
    // The part is quoted as converted: '.' already turned into the user's separator.
    try {
        ParsePos("1.5x;0");
        ADD_FAILURE();
    } catch (const vcl::EConvertError& e) {
        // GetParam() supplies the separator, so the expected text is '1,5x' in the Comma run and
        // '1.5x' in the Point run.
        EXPECT_EQ(e.Message(),
                  std::string("'1") + GetParam() + "5x' is not a valid floating point value");
    }
}

TEST_P(PositionText, ParseFloatReadsOneNumber) {
    EXPECT_FLOAT_EQ(ParseFloat("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(ParseFloat("2"), 2.0f);
    EXPECT_FLOAT_EQ(ParseFloat(" -1.25 "), -1.25f);
    EXPECT_FLOAT_EQ(ParseFloat("3.4e38"), 3.4e38f);
    // The empty string, letters, two points and values past float range all throw, while 3.4e38,
    // just under the float maximum, still parses.
    for (const char* bad : {"", "abc", "1.2.3", "4e38", "1e400"})
        EXPECT_THROW(ParseFloat(bad), vcl::EConvertError) << bad;
}

// Names the instances Comma and Point so a failing test's name shows which separator was in use.
INSTANTIATE_TEST_SUITE_P(BothSeparators, PositionText, ::testing::Values(',', '.'),
                         [](const auto& p) { return p.param == ',' ? "Comma" : "Point"; });

} // namespace
