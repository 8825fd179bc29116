#include <string>
#include <vector>
#include "platform/gui/Dialogs.h"

namespace vcl {

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(sep, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

} // namespace

std::string QtFilterFromVcl(const std::string& vclFilter) {
    if (vclFilter.empty()) return {};
    std::vector<std::string> parts = Split(vclFilter, '|');
    std::string out;
    // A description without its pattern (odd count) offers nothing to choose.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : Split(parts[i + 1], ';')) {
            if (!patterns.empty()) patterns += ' ';
            // On Windows "*.*" also matches names without a dot; here only "*" does.
            patterns += pattern == "*.*" ? "*" : pattern;
        }
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

std::string ApplyDefaultExt(const std::string& fileName, const std::string& ext) {
    if (fileName.empty() || ext.empty()) return fileName;
    size_t slash = fileName.find_last_of('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (base == fileName.size()) return fileName; // a folder, not a file name
    if (fileName.find('.', base) != std::string::npos) return fileName;
    return fileName + "." + ext;
}

} // namespace vcl
