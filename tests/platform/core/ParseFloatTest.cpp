/*
 * Checks the decimal-number parsers against one table of accepted texts and one of refused texts.
 * Each table runs twice, with ',' and with '.' as the separator, by rewriting every '.' through
 * WithSep. Further tests pin the error message and the default separator taken from the current
 * format settings. They also cover very long input, and check that parsing and formatting ignore
 * the C library's locale.
 */
#include <gtest/gtest.h>
#include <clocale>
#include <string>
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "SeparatorTestSupport.h"
#include "tests/support/ScopedFormatSettings.h"

namespace {

struct Good {
    const char* text;
    double value;
};

// Written with '.' as the separator; each case also runs with ',' in its place.
const Good kGood[] = {
    {"1.5", 1.5},
    {" 1.5 ", 1.5},
    {"+2", 2},
    {"-3.25e2", -325},
    {"1e5", 1e5},
    {"1E+05", 1e5},
    {"2.5E-1", 0.25},
    {".5", 0.5},
    {"5.", 5},
    {"1.2346E05", 123460},
    {"  -0  ", 0},
    {"007", 7},
    {"0.1", 0.1},
    {"1e-400", 0},
    {"123456789012345678901234567890", 1.2345678901234568e29},
};

// Refused in both separator runs: tabs (unlike spaces), hex, inf and nan, an exponent without
// digits, a non-ASCII digit, and overflow such as "1e400". Underflow such as "1e-400" in kGood
// gives 0 instead. With ',' the entry "1,5.5" becomes "1,5,5", so it stays malformed either way.
const char* const kBad[] = {
    "",    " ",   "abc",   "1.2.3", "1e",    "1e+", "--1", "+",     ".",        "1 2",  "0x10",
    "\t1", "1\t", "1e5.5", "e5",    "1,5.5", "inf", "nan", "1e400", "-1e99999", "1.5x", "١",
};

using separatortest::WithSep;

class ParseFloat : public testing::TestWithParam<char> {};

TEST_P(ParseFloat, AcceptsNumbers) {
    const char sep = GetParam();
    for (const auto& c : kGood) {
        const std::string text = WithSep(c.text, sep);
        double v = -1;
        ASSERT_TRUE(vcl::TryStrToFloat(text, v, sep)) << text;
        EXPECT_DOUBLE_EQ(v, c.value) << text;
        EXPECT_DOUBLE_EQ(vcl::StrToFloat(text, sep), c.value) << text;
    }
}

TEST_P(ParseFloat, RejectsOtherText) {
    const char sep = GetParam();
    for (const char* bad : kBad) {
        const std::string text = WithSep(bad, sep);
        // A refusal must leave the output untouched, so 42 has to survive every failed call.
        double v = 42;
        EXPECT_FALSE(vcl::TryStrToFloat(text, v, sep)) << text;
        EXPECT_EQ(v, 42) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseFloat, testing::Values(',', '.'));

// Only the separator passed in counts; the other mark is junk, not a fallback.
TEST(StrToFloat, TheOtherSeparatorIsNoNumber) {
    EXPECT_THROW(vcl::StrToFloat("1.5", ','), vcl::EConvertError);
    EXPECT_THROW(vcl::StrToFloat("1,5", '.'), vcl::EConvertError);
}

TEST(StrToFloat, MessageQuotesTheText) {
    try {
        vcl::StrToFloat("12;x", '.');
        FAIL();
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12;x' is not a valid floating point value");
    }
    // Without a separator argument StrToFloat takes it from the current format settings, which
    // this object switches to ',' for the rest of the test.
    vcl::ScopedFormatSettings comma(',');
    EXPECT_DOUBLE_EQ(vcl::StrToFloat("0,5"), 0.5);
    EXPECT_THROW(vcl::StrToFloat(""), vcl::EConvertError);
}

// Ten mebibytes of sevens overflow a double as an integer part and are refused. After "0." they
// are a fraction and are accepted. One trailing letter still refuses the whole text.
TEST(StrToFloat, LongInputEndsQuickly) {
    const std::string digits(10 * 1024 * 1024, '7');
    double v = 0;
    EXPECT_FALSE(vcl::TryStrToFloat(digits, v, '.')); // far beyond a double
    EXPECT_TRUE(vcl::TryStrToFloat("0." + digits, v, '.'));
    EXPECT_FALSE(vcl::TryStrToFloat(digits + "x", v, '.'));
}

// The application object switches the C library to the user's locale. tools/deps.sh
// makes pl_PL.UTF-8 on every machine, so this always runs under a decimal comma.
TEST(Conversions, IgnoreTheCLocale) {
    const char* const names[] = {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    // Restores the C locale on every exit, even when an ASSERT below returns early, so later tests
    // do not run under the changed locale.
    struct BackToC {
        ~BackToC() { std::setlocale(LC_ALL, "C"); }
    } backToC;
    const char* set = nullptr;
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n))) break;
    ASSERT_NE(set, nullptr) << "no locale with a decimal comma: run tools/deps.sh";
    // Proves the locale really uses a comma; otherwise the checks below would pass without testing
    // anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << set;
    EXPECT_DOUBLE_EQ(vcl::StrToFloat("1.75", '.'), 1.75);
    EXPECT_EQ(vcl::FloatToStrFixed(1.75, 5, 2, '.'), "1.75");
    EXPECT_EQ(vcl::FloatToStrGeneral(1.75, 15, '.'), "1.75");
}

} // namespace
