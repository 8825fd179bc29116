#pragma once
// The user's number and time formats, taken from the system locale at start.
#include <string>

namespace vcl {

struct TFormatSettings {
    char DecimalSeparator = ',';
    // Class-library style time format: h/hh hours, n/nn (or m/mm after an hour) minutes,
    // s/ss seconds, ampm / am/pm markers; text in quotes is literal.
    std::string LongTimeFormat = "HH:mm:ss";
};

// One for the process, as the user's locale is: every conversion of a number or time the
// user sees or types reads them, so threading them through every call would change each
// signature for a value that is fixed after start. Tests override them for a scope.
TFormatSettings& FormatSettings();

// Reads the decimal separator and the long time format from the system locale
// (QLocale::system()); called once at program start.
void LoadFormatSettingsFromSystem();

// Qt's time format ("HH:mm:ss t", "h:mm:ss AP") in the form above; time zone and
// milliseconds are dropped.
std::string TimeFormatFromQt(const std::string& qtFormat);

// The time of day in the long time format.
std::string FormatLongTime(int hour, int minute, int second,
                           const TFormatSettings& fs = FormatSettings());

} // namespace vcl
