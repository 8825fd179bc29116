#pragma once
// Number texts written with '.' and checked under another decimal separator.
#include <string>

namespace separatortest {

// The text with every '.' replaced by sep.
inline std::string WithSep(std::string s, char sep) {
    for (auto& c : s)
        if (c == '.') c = sep;
    return s;
}

} // namespace separatortest
