/*
 * Checks the pieces of a log line. PadLeft pads to a width counted in characters. LogStamp writes
 * the time in the set time format, then a comma, three-digit milliseconds, a colon and two blanks.
 * ReadLogClock uses a given clock, or else the local time of day from the system.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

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
    EXPECT_EQ(PadLeft("ąę", 3, ' '), " ąę"); // characters, not bytes
    EXPECT_EQ(PadLeft("x", 0, ' '), "x");
}

TEST(LogStamp, TimeCommaMillisecondsColonTwoBlanks) {
    vcl::ScopedFormatSettings fs(',', "H:mm:ss");
    // 9:05:03 comes from the H:mm:ss format, and 7 milliseconds are padded to 007 after the comma
    // separator.
    EXPECT_EQ(LogStamp(QTime(9, 5, 3, 7)), "9:05:03,007:  ");
    EXPECT_EQ(LogStamp(QTime(23, 59, 59, 45)), "23:59:59,045:  ");
    EXPECT_EQ(LogStamp(QTime(0, 0, 0, 0)), "0:00:00,000:  ");
}

TEST(LogClock, AGivenClockOrElseTheSystemClock) {
    EXPECT_EQ(ReadLogClock([] { return QTime(1, 2, 3, 4); }), QTime(1, 2, 3, 4));
    // An empty function falls back to the system clock, which must give a valid time.
    EXPECT_TRUE(ReadLogClock({}).isValid());
}

// The system clock reads the local time of day in zones of whole, half and quarter hours,
// and follows a change of zone from the next second on.
TEST(LogClock, TheSystemClockReadsTheLocalTimeOfDay) {
    // TZ is saved first so the process's zone can be put back after the loop, or removed again if
    // it was unset.
    const char* old = std::getenv("TZ");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    for (const char* zone : {"UTC", "America/St_Johns", "Asia/Kathmandu"}) {
        setenv("TZ", zone, 1);
        tzset();
        // Sleeping 1001 ms passes the next second, from which the clock follows the changed zone.
        std::this_thread::sleep_for(std::chrono::milliseconds(1001));
        const QTime expected = QTime::currentTime();
        const int apart = std::abs(expected.msecsTo(ReadLogClock({})));
        // The gap is measured both ways round midnight, so 23:59:59.950 against 00:00:00.000
        // counts as 50 ms apart, not almost a whole day.
        EXPECT_LT(std::min(apart, 86400000 - apart), 200) << zone;
    }
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
