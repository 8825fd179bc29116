#include "editor/core/process/LogText.h"

#include "platform/FormatSettings.h"
#include "platform/Utf8.h"

namespace orvan {

std::string PadLeft(const std::string& text, uint16_t width, char fill) {
    const size_t len = vcl::utf8::CharCount(text);
    if (len >= width) return text;
    return std::string(width - len, fill) + text;
}

std::string LogStamp(const QTime& time) {
    return vcl::FormatLongTime(time.hour(), time.minute(), time.second()) + "," +
           PadLeft(std::to_string(time.msec()), 3, '0') + ":  ";
}

QTime ReadLogClock(const TLogClock& clock) { return clock ? clock() : QTime::currentTime(); }

} // namespace orvan
