#pragma once
// The text of one log entry and the clock it is read from.
#include <QTime>
#include <cstdint>
#include <functional>
#include <string>

namespace orvan {

// fill repeated (width - length of text) times, then text; text alone when it is long enough.
// The length counts characters, not UTF-8 bytes.
std::string PadLeft(const std::string& text, uint16_t width, char fill);

// "<long time>,<ms in three digits>:  " for one clock reading.
std::string LogStamp(const QTime& time);

// A clock the log can be given in place of the system clock.
using TLogClock = std::function<QTime()>;
// The clock's reading; the system clock's when there is none.
QTime ReadLogClock(const TLogClock& clock);

} // namespace orvan
