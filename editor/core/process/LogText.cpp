#include "editor/core/process/LogText.h"

#include "platform/FormatSettings.h"

namespace orvan {

namespace {

size_t CharCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

std::string PadLeft(const std::string& text, uint16_t width, char fill) {
    const size_t len = CharCount(text);
    if (len >= width) return text;
    return std::string(width - len, fill) + text;
}

std::string LogStamp(const QTime& time) {
    return vcl::FormatLongTime(time.hour(), time.minute(), time.second()) + "," +
           PadLeft(std::to_string(time.msec()), 3, '0') + ":  ";
}

QTime ReadLogClock(const TLogClock& clock) { return clock ? clock() : QTime::currentTime(); }

} // namespace orvan
