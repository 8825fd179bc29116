#pragma once
// The lines of an INI file as code page 1250 bytes, with an index of its sections and
// keys. No file access: TIniFile reads and writes the bytes.
#include <cstdint>
#include <memory>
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
        uint32_t line;
        uint32_t valueStart;  // byte after the '=' in the line's text
    };
    // One per section header, in file order: a repeated name is a section of its own.
    struct Section {
        std::string name;
        uint32_t lastLine;  // a new key goes after this line
        std::vector<Key> keys;  // every key line, in file order, repeated names included
        // Folded name -> first key of that name; built once the section is large.
        std::unique_ptr<std::unordered_map<std::string, uint32_t>> index;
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
    // The first section of that name, as every look-up and write uses.
    const Section* FindSection(std::string_view name) const;
    // The raw value text (after '=') of the first such key; false when the key is absent.
    bool FindValue(std::string_view section, std::string_view key, std::string_view& raw) const;

    // Replaces the key's value in place, or adds the key after the last line of its
    // section, or adds the section at the end. `withTail` false leaves the edit's offset
    // and tail unset, for a caller that writes the whole file later.
    Edit Set(std::string_view section, std::string_view key, std::string_view value,
             bool withTail = true);

private:
    enum Eol : uint8_t { kNone, kCrLf, kCr, kLf };
    static constexpr uint32_t kEnd = UINT32_MAX;
    // Lines are linked in file order, so that a key added inside the file costs no shift.
    struct Line {
        std::string text;
        uint32_t next;
        Eol eol;
        size_t Length() const { return text.size() + (eol == kCrLf ? 2 : eol == kNone ? 0 : 1); }
    };

    void IndexLine(uint32_t i);
    void AddKey(Section& s, std::string_view name, uint32_t line, uint32_t valueStart);
    const Key* FindKey(const Section& s, std::string_view folded) const;
    // The first section of that folded name, kEnd when there is none.
    uint32_t SectionIndexOf(std::string folded) const;
    uint32_t NewLine(std::string text, uint32_t after);
    uint64_t OffsetOf(uint32_t line) const;
    std::string TailFrom(uint32_t line) const;
    static void AppendLine(std::string& out, const Line& line);

    std::vector<Line> lines_;
    uint32_t head_ = kEnd, last_ = kEnd;
    std::vector<Section> sections_;
    std::unordered_map<std::string, uint32_t> sectionIndex_;  // folded name -> first section
    mutable std::string lastFolded_;  // the section SectionIndexOf found last
    mutable uint32_t lastFound_ = kEnd;
    long current_ = -1;  // while parsing: the section of the last line, -1 before any
    uint64_t size_ = 0;
};

} // namespace vcl::ini
