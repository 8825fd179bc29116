#pragma once
// Whether an INI file holds a section or a key, asked through what a program may call.
// No program needs to ask: a read falls back to its default.
#include <string>
#include <string_view>
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/IniModel.h"

namespace vcl::iniprobe {

inline bool SectionExists(TIniFile& ini, const std::string& section) {
    std::string_view name = section;
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    const std::string folded = ini::Fold(cp1250::FromUtf8(name));
    for (const std::string& s : ini.ReadSections())
        if (ini::Fold(cp1250::FromUtf8(s)) == folded) return true;
    return false;
}

// A present key reads as its value whatever the default; a missing one as the default.
inline bool ValueExists(TIniFile& ini, const std::string& section, const std::string& key) {
    return ini.ReadString(section, key, "\x01") == ini.ReadString(section, key, "\x02");
}

} // namespace vcl::iniprobe
