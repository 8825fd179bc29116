/*
 * Checks time formatting against explicit format strings, the conversion of Qt time formats into
 * this library's own form, and the process-wide format settings. Each FormatLongTime case builds
 * its own TFormatSettings, so those cases never touch the shared settings. The last two tests do
 * change the shared settings. One puts them back through ScopedFormatSettings; the other assigns a
 * saved copy to the reference that FormatSettings() returns.
 */
#include <gtest/gtest.h>
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

namespace {

struct TimeCase {
    const char* format;
    int h, m, s;
    const char* text;
};

TEST(FormatLongTime, Formats) {
    // The rows cover padding (H gives 9, HH gives 09), n as minutes, hours 13 and 0 on a 12-hour
    // clock (1 PM and 12 AM), the marker's case kept as written, literals in either kind of quote,
    // and dots as separators.
    const TimeCase cases[] = {
        {"H:mm:ss", 9, 5, 3, "9:05:03"},           {"HH:mm:ss", 9, 5, 3, "09:05:03"},
        {"hh:nn:ss", 23, 59, 7, "23:59:07"},       {"h:n:s", 0, 0, 0, "0:0:0"},
        {"h:mm:ss AM/PM", 13, 0, 0, "1:00:00 PM"}, {"h:mm:ss AM/PM", 0, 30, 0, "12:30:00 AM"},
        {"hh:mm am/pm", 12, 1, 0, "12:01 pm"},     {"h:mm a/p", 11, 1, 0, "11:01 a"},
        {"h:mm ampm", 15, 1, 0, "3:01 PM"},        {"HH 'h' mm \"min\"", 7, 8, 9, "07 h 08 min"},
        {"HH.mm.ss", 7, 8, 9, "07.08.09"},
    };
    for (const auto& c : cases) {
        vcl::TFormatSettings fs;
        fs.LongTimeFormat = c.format;
        // The format is streamed into the failure message so that a failing row can be told apart
        // from the others.
        EXPECT_EQ(vcl::FormatLongTime(c.h, c.m, c.s, fs), c.text) << c.format;
    }
}

TEST(TimeFormatFromQt, DropsZoneAndKeepsMarkers) {
    EXPECT_EQ(vcl::TimeFormatFromQt("HH:mm:ss t"), "HH:mm:ss");
    EXPECT_EQ(vcl::TimeFormatFromQt("h:mm:ss AP t"), "h:mm:ss AM/PM");
    EXPECT_EQ(vcl::TimeFormatFromQt("h:mm:ss\u202fap"), "h:mm:ss\u202fam/pm");
    // Single-quoted literals come back in double quotes.
    EXPECT_EQ(vcl::TimeFormatFromQt("HH 'h' mm"), "HH \"h\" mm");
    // The fraction part is dropped together with the dot before it.
    EXPECT_EQ(vcl::TimeFormatFromQt("HH:mm:ss.zzz"), "HH:mm:ss");
    // Every t is dropped, even four in a row, but the blank after them stays; hence the leading
    // space.
    EXPECT_EQ(vcl::TimeFormatFromQt("tttt HH:mm:ss"), " HH:mm:ss");
}

TEST(FormatSettings, ScopedOverrideRestores) {
    const auto before = vcl::FormatSettings();
    {
        vcl::ScopedFormatSettings s('.', "hh:nn");
        EXPECT_EQ(vcl::FormatSettings().DecimalSeparator, '.');
        // The three-argument FormatLongTime reads the shared settings, so it sees the override: hh
        // pads 9 to 09.
        EXPECT_EQ(vcl::FormatLongTime(9, 5, 0), "09:05");
    }
    EXPECT_EQ(vcl::FormatSettings().DecimalSeparator, before.DecimalSeparator);
    EXPECT_EQ(vcl::FormatSettings().LongTimeFormat, before.LongTimeFormat);
}

TEST(FormatSettings, SystemLocaleGivesUsableSettings) {
    const auto before = vcl::FormatSettings();
    vcl::LoadFormatSettingsFromSystem();
    const char sep = vcl::FormatSettings().DecimalSeparator;
    // Only the two common separators are accepted, since the system locale differs from machine to
    // machine.
    EXPECT_TRUE(sep == '.' || sep == ',') << sep;
    const std::string t = vcl::FormatLongTime(9, 5, 3);
    EXPECT_NE(t.find("05"), std::string::npos) << t;
    EXPECT_NE(t.find("03"), std::string::npos) << t;
    // Restored by hand, because LoadFormatSettingsFromSystem changes the shared settings for every
    // later test.
    vcl::FormatSettings() = before;
}

} // namespace
