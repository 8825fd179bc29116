#pragma once
// The lines of an INI file as code page 1250 bytes, with an index of its sections and
// keys. No file access: TIniFile reads and writes the bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl::ini {

// Section and key names compare without regard to case (ASCII and the code page's letters).
std::string Fold(std::string_view bytes);

// A value without its surrounding blanks and one pair of enclosing quotes.
std::string_view CleanValue(std::string_view raw);

class Model {
public:
    struct Key {
        std::string name;
        size_t line;
        size_t valueStart;  // byte after the '=' in the line's text
    };
    struct Section {
        std::string name;
        size_t lastLine;  // a new key goes after this line
        std::vector<Key> keys;  // distinct names, in file order
        std::unordered_map<std::string, size_t> index;
    };
    // What a write changed: the file's bytes from `offset` on become `tail`.
    struct Edit {
        bool changed = false;
        uint64_t offset = 0;
        std::string tail;
    };

    void Parse(std::string_view bytes);
    uint64_t Size() const { return size_; }
    std::string Bytes() const;

    const std::vector<Section>& Sections() const { return sections_; }
    const Section* FindSection(std::string_view name) const;
    // The raw value text (after '='); false when the key is absent.
    bool FindValue(std::string_view section, std::string_view key, std::string_view& raw) const;

    // Replaces the key's value in place, or adds the key after the last key of its
    // section, or adds the section at the end.
    Edit Set(std::string_view section, std::string_view key, std::string_view value);

private:
    enum Eol : uint8_t { kNone, kCrLf, kCr, kLf };
    struct Line {
        std::string text;
        Eol eol;
        size_t Length() const { return text.size() + (eol == kCrLf ? 2 : eol == kNone ? 0 : 1); }
    };

    void Reindex();
    void IndexLine(size_t i);
    uint64_t OffsetOf(size_t line) const;
    std::string TailFrom(size_t line) const;
    static void AppendLine(std::string& out, const Line& line);

    std::vector<Line> lines_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionIndex_;
    long current_ = -1;  // the section the last line belongs to, -1 before any
    uint64_t size_ = 0;
};

} // namespace vcl::ini
