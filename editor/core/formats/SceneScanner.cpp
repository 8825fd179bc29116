#include "editor/core/formats/SceneScanner.h"

namespace orvan {

// Works on bytes: every rule looks at ASCII characters only, and the bytes of a UTF-8
// character all fall to "anything else", so the result is the same as per character.
void ScanSceneParams(std::string_view text, const TSceneStoreFn& store) {
    std::string key;
    std::string buffer;
    bool inQuote = false;
    bool blankSeen = false;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        const bool last = i + 1 == n;
        bool closing = false;
        if (inQuote) {
            if (c != '"') {
                buffer += c;
                continue;
            }
            inQuote = false;
            closing = true;
            if (!last) continue;
        }
        if (!key.empty() && ((c >= 'a' && c <= 'z' && blankSeen) || last)) {
            if (last && c != ' ' && !closing) buffer += c;
            blankSeen = false;
            std::string value;
            value.swap(buffer);
            if (!last) buffer.assign(1, c); // the letter starts the next key
            store(key, value);
            continue;
        }
        switch (c) {
        case '"': inQuote = true; break;
        case '=':
            key.swap(buffer);
            buffer.clear();
            break;
        case ' ': blankSeen = true; break;
        default: buffer += c; break;
        }
    }
}

} // namespace orvan
