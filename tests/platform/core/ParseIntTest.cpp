/*
 * Checks the integer parsers against one table of texts, each either accepted with its 32-bit
 * value or refused. TryStrToInt, StrToInt and StrToIntDef must agree on every row. Further tests
 * pin the error message, very long input and IntToStr.
 */
#include <gtest/gtest.h>
#include <string>
#include "platform/Convert.h"
#include "platform/Exceptions.h"

namespace {

struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
};

// Accepted forms are leading spaces, one sign, and hex after '$', "0x" or a lone 'x' in either
// case. Hex may fill all 32 bits and wraps to negative, so "$FFFFFFFF" is -1 and "$80000000" is
// INT32_MIN. Leading zeros do not count, so "$000000001" fits but "$100000000" does not. Trailing
// spaces and tabs are refused.
const IntCase kInts[] = {
    {"0", true, 0},
    {"2", true, 2},
    {"-1", true, -1},
    {"1", true, 1},
    {"01", true, 1},
    {"+1", true, 1},
    {"$1", true, 1},
    {"0x1", true, 1},
    {" 1", true, 1},
    {"   -17", true, -17},
    {"$FFFFFFFF", true, -1},
    {"xff", true, 255},
    {"X1F", true, 31},
    {"0X1f", true, 31},
    {"$000000001", true, 1},
    {"$80000000", true, INT32_MIN},
    {"$7fffffff", true, INT32_MAX},
    {"-$1", true, -1},
    {"2147483647", true, INT32_MAX},
    {"-2147483648", true, INT32_MIN},
    {"0000000000002147483647", true, INT32_MAX},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    {"$100000000", false, 0},
    {"1.0", false, 0},
    {"abc", false, 0},
    {"", false, 0},
    {" ", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"x", false, 0},
    {"+", false, 0},
    {"1 ", false, 0},
    {"- 1", false, 0},
    {"1a", false, 0},
    {"$G", false, 0},
    {"--1", false, 0},
    {"0x-1", false, 0},
    {"\t1", false, 0},
    {"1e3", false, 0},
};

TEST(StrToInt, Table) {
    for (const auto& c : kInts) {
        // 12345 matches no table value, so a success that never writes v is caught.
        int32_t v = 12345;
        EXPECT_EQ(vcl::TryStrToInt(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
            EXPECT_EQ(vcl::StrToInt(c.text), c.value) << c.text;
            EXPECT_EQ(vcl::StrToIntDef(c.text, 77), c.value) << c.text;
        } else {
            // 77 is likewise no table value, so a wrongly accepted text shows up here.
            EXPECT_EQ(vcl::StrToIntDef(c.text, 77), 77) << c.text;
            EXPECT_THROW(vcl::StrToInt(c.text), vcl::EConvertError) << c.text;
        }
    }
}

TEST(StrToInt, MessageQuotesTheText) {
    try {
        vcl::StrToInt("1.0");
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.0' is not a valid integer value");
    }
}

TEST(StrToInt, LongInputEndsQuickly) {
    // Ten mebibytes of leading zeros still give 5. A '$' followed by as many F's overflows and
    // falls back to the default 1.
    EXPECT_EQ(vcl::StrToIntDef(std::string(10 * 1024 * 1024, '0') + "5", 1), 5);
    EXPECT_EQ(vcl::StrToIntDef("$" + std::string(10 * 1024 * 1024, 'F'), 1), 1);
}

TEST(IntToStr, Values) {
    EXPECT_EQ(vcl::IntToStr(0), "0");
    // IntToStr takes 64-bit values, which the last case needs because it lies beyond 32 bits.
    EXPECT_EQ(vcl::IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(vcl::IntToStr(1234567890123LL), "1234567890123");
}

} // namespace
