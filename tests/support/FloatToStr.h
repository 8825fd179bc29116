#pragma once
// The class library's FloatToStr, as tests call it: the general form with 15 significant
// digits in the user's number format. No program needs it.
#include <string>
#include "platform/Convert.h"
#include "platform/FormatSettings.h"

namespace vcl {

inline std::string FloatToStr(double value) {
    return FloatToStrGeneral(value, 15, FormatSettings().DecimalSeparator);
}

} // namespace vcl
