#include "editor/core/process/LogText.h"

#include <QDateTime>
#include "platform/FormatSettings.h"
#include "platform/Utf8.h"

namespace orvan {

namespace {

constexpr qint64 kMsPerDay = 24 * 60 * 60 * 1000;

// The time of day from the UTC clock and the zone's offset. Looking the offset up reads
// the zone file, and a loading logs thousands of entries a second: it is looked up
// again each second, so a change of the offset shows from the second it happens.
QTime LocalTimeNow() {
    static qint64 offsetSecond = -1;
    static qint64 offsetMs = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (ms / 1000 != offsetSecond) {
        offsetSecond = ms / 1000;
        offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc()) * 1000;
    }
    const qint64 ofDay = ((ms + offsetMs) % kMsPerDay + kMsPerDay) % kMsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(ofDay));
}

} // namespace

std::string PadLeft(const std::string& text, uint16_t width, char fill) {
    const size_t len = vcl::utf8::CharCount(text);
    if (len >= width) return text;
    return std::string(width - len, fill) + text;
}

std::string LogStamp(const QTime& time) {
    return vcl::FormatLongTime(time.hour(), time.minute(), time.second()) + "," +
           PadLeft(std::to_string(time.msec()), 3, '0') + ":  ";
}

QTime ReadLogClock(const TLogClock& clock) { return clock ? clock() : LocalTimeNow(); }

} // namespace orvan
