#pragma once
// The user's number and time formats set for one scope of a test, and put back after it.
#include <string>
#include <utility>
#include "platform/FormatSettings.h"

namespace vcl {

class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(char decimalSeparator, std::string longTime = "H:mm:ss")
        : saved_(FormatSettings()) {
        FormatSettings().DecimalSeparator = decimalSeparator;
        FormatSettings().LongTimeFormat = std::move(longTime);
    }
    ~ScopedFormatSettings() { FormatSettings() = saved_; }
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    TFormatSettings saved_;
};

} // namespace vcl
