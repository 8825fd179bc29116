/*
 * Checks conversion between code page 1250 bytes and UTF-8 in both directions. A round trip of all
 * 256 bytes, first together and then one at a time, shows the byte-to-character map loses nothing.
 * Parameterized tables pin known letters and punctuation both ways, and pin what malformed or
 * unmappable UTF-8 becomes when turned into bytes.
 */
#include <gtest/gtest.h>
#include <string>
#include "platform/CodePage.h"

namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Every byte value from 0 to 255, in order, in one string.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1250::ToUtf8(all);
    EXPECT_EQ(cp1250::FromUtf8(utf8), all);
    // Each byte is its own character: no two bytes share one.
    for (int b = 0x80; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(one)), one) << b;
    }
}

struct Mapped {
    const char* utf8;
    const char* bytes;
};

class CodePageMapping : public testing::TestWithParam<Mapped> {};

TEST_P(CodePageMapping, BothWays) {
    // Each pair must convert both ways, so the map is one-to-one over these characters.
    EXPECT_EQ(cp1250::ToUtf8(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(cp1250::FromUtf8(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, CodePageMapping,
    testing::Values(Mapped{"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
                    Mapped{"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
                    Mapped{"Program się wysypał", "Program si\xEA wysypa\xB3"},
                    Mapped{"€„”–—…", "\x80\x84\x94\x96\x97\x85"},
                    Mapped{"\xC2\x81\xC2\x98", "\x81\x98"}, // unassigned bytes as C1 controls
                    Mapped{"plain ASCII\r\n", "plain ASCII\r\n"}));

// name labels the case in test output; utf8 goes in, and bytes is what FromUtf8 must return.
struct Unmapped {
    const char* name;
    std::string utf8;
    std::string bytes;
};

class CodePageUnmappable : public testing::TestWithParam<Unmapped> {};

TEST_P(CodePageUnmappable, BecomesQuestionMark) {
    // A valid but unmappable character becomes a single '?', as the four-byte Emoji sequence gives
    // one. Each byte of a malformed sequence becomes its own '?', as in Overlong's two and
    // Surrogate's three.
    EXPECT_EQ(cp1250::FromUtf8(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodePageUnmappable,
                         testing::Values(Unmapped{"Greek", "a\xCE\xA9z", "a?z"},
                                         Unmapped{"Cyrillic", "\xD0\x96", "?"},
                                         Unmapped{"Emoji", "\xF0\x9F\x98\x80!", "?!"},
                                         Unmapped{"LoneLead", "a\xC3", "a?"},
                                         Unmapped{"LoneContinuation", "\x80x", "?x"},
                                         Unmapped{"Overlong", "\xC0\xAF", "??"},
                                         Unmapped{"Surrogate", "\xED\xA0\x80", "???"},
                                         Unmapped{"Truncated", "\xE2\x82", "??"},
                                         Unmapped{"BeyondUnicode", "\xF4\x90\x80\x80", "????"}),
                         [](const auto& p) { return p.param.name; });

} // namespace
