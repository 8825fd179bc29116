#include "editor/core/model/EditorState.h"

namespace orvan {

namespace {
QString Key(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }
} // namespace

void TQuotedProps::Add(const std::string& name) {
    items_.push_back(name);
    keys_.push_back(Key(name));
}

int TQuotedProps::IndexOf(const std::string& name) const {
    const QString key = Key(name);
    for (int i = 0; i < Count(); ++i)
        if (keys_[i] == key) return i;
    return -1;
}

} // namespace orvan
