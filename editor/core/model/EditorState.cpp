#include "editor/core/model/EditorState.h"

namespace orvan {

namespace {
QString Key(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }

bool IsAscii(const std::string& s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

void TQuotedProps::Add(const std::string& name) {
    items_.push_back(name);
    keys_.push_back(Key(name));
    ascii_.push_back(IsAscii(name));
}

// Two ASCII names fold alike exactly when they match with A-Z taken as a-z; a name with
// other letters (some of which fold to ASCII ones) goes through the full folding.
int TQuotedProps::IndexOf(const std::string& name) const {
    const bool ascii = IsAscii(name);
    QString key;
    bool folded = false;
    for (int i = 0; i < Count(); ++i) {
        if (ascii && ascii_[size_t(i)]) {
            if (EqualsAsciiCaseless(items_[size_t(i)], name)) return i;
            continue;
        }
        if (!folded) {
            key = Key(name);
            folded = true;
        }
        if (keys_[size_t(i)] == key) return i;
    }
    return -1;
}

} // namespace orvan
