#include <gtest/gtest.h>

#include "editor/core/process/LogText.h"
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

namespace {

TEST(PadLeft, FillsUpToTheWidthOnly) {
    EXPECT_EQ(PadLeft("7", 3, '0'), "007");
    EXPECT_EQ(PadLeft("45", 3, '0'), "045");
    EXPECT_EQ(PadLeft("123", 3, '0'), "123");
    EXPECT_EQ(PadLeft("12345", 3, '0'), "12345");
    EXPECT_EQ(PadLeft("", 4, '*'), "****");
    EXPECT_EQ(PadLeft("ąę", 3, ' '), " ąę");  // characters, not bytes
    EXPECT_EQ(PadLeft("x", 0, ' '), "x");
}

TEST(LogStamp, TimeCommaMillisecondsColonTwoBlanks) {
    vcl::ScopedFormatSettings fs(',', "H:mm:ss");
    EXPECT_EQ(LogStamp(QTime(9, 5, 3, 7)), "9:05:03,007:  ");
    EXPECT_EQ(LogStamp(QTime(23, 59, 59, 45)), "23:59:59,045:  ");
    EXPECT_EQ(LogStamp(QTime(0, 0, 0, 0)), "0:00:00,000:  ");
}

TEST(LogClock, AGivenClockOrElseTheSystemClock) {
    EXPECT_EQ(ReadLogClock([] { return QTime(1, 2, 3, 4); }), QTime(1, 2, 3, 4));
    EXPECT_TRUE(ReadLogClock({}).isValid());
}

} // namespace
