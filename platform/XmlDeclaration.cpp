/*
 * Finds the optional XML declaration at the head of a text and checks it. It skips a UTF-8 byte
 * order mark, matches "<?xml", and then walks name = quoted value pairs until "?>". Any other
 * shape raises Unreadable.
 */
#include "platform/XmlDeclaration.h"
#include "platform/Exceptions.h"

namespace vcl {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool EndsName(char c) {
    return IsBlank(c) || c == '=' || c == '?' || c == '>' || c == '<' || c == '"' || c == '\'';
}

[[noreturn]] void Unreadable() {
    throw Exception("Cannot read the attributes of the XML declaration");
}

} // namespace

size_t SkipXmlDeclaration(std::string_view text, size_t& begin) {
    begin = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    constexpr std::string_view open = "<?xml";
    if (text.substr(begin, open.size()) != open) return begin;
    size_t i = begin + open.size();
    // A name such as "<?xmlfoo" starts another processing instruction, so it is left alone and
    // there is no declaration.
    if (i < text.size() && !IsBlank(text[i]) && text[i] != '?') return begin; // another PI

    for (;;) {
        bool blank = false;
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
            blank = true;
        }
        // "?>" is accepted at once, so "<?xml?>" passes with no attributes.
        if (text.substr(i, 2) == "?>") return i + 2;
        // Each attribute name must follow at least one blank and must not start with a delimiter.
        if (i >= text.size() || !blank || EndsName(text[i])) Unreadable();
        while (i < text.size() && !EndsName(text[i])) ++i;
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size() || text[i] != '=') Unreadable();
        ++i;
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) Unreadable();
        // The value runs to the next matching quote, so the other quote kind may appear inside it.
        size_t close = text.find(text[i], i + 1);
        if (close == std::string_view::npos) Unreadable();
        i = close + 1;
    }
}

} // namespace vcl
