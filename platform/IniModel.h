#pragma once
// The lines of an INI file as code page 1250 bytes, with an index of its sections and
// keys. No file access: TIniFile reads and writes the bytes.
//
// All text lives in one buffer: the file as read, then every line written since, each
// at its end. Lines, sections and keys are offsets into it, so reading a large file
// costs a few allocations, not several per line.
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
    static constexpr uint32_t kEnd = UINT32_MAX;

    // What a write changed: the file's bytes from `offset` on become `tail`.
    struct Edit {
        bool changed = false;
        uint64_t offset = 0;
        std::string tail;
    };

    void Parse(std::string bytes);
    uint64_t Size() const { return size_; }
    std::string Bytes() const;

    // One section per header, in file order: a repeated name is a section of its own.
    uint32_t SectionCount() const { return uint32_t(sections_.size()); }
    std::string_view SectionName(uint32_t section) const;
    // The first section of that name, as every look-up and write uses; kEnd when none.
    uint32_t FindSection(std::string_view name) const;
    // Every key line of a section, in file order, repeated names included:
    // FirstKey, then NextKey until kEnd.
    uint32_t FirstKey(uint32_t section) const { return sections_[section].firstKey; }
    uint32_t KeyCount(uint32_t section) const { return sections_[section].keyCount; }
    uint32_t NextKey(uint32_t key) const { return keys_[key].next; }
    std::string_view KeyName(uint32_t key) const;
    // The raw value text of the first key of the section named as `key` is: what a
    // look-up of that name finds.
    std::string_view RawValueOfName(uint32_t section, uint32_t key) const;
    // The raw value text (after '=') of the first such key; false when the key is absent.
    // The text stays valid until the next Parse or Set.
    bool FindValue(std::string_view section, std::string_view key, std::string_view& raw) const;

    // Room for that many more sections, key lines and bytes of text, so that a large
    // batch of writes grows nothing on the way.
    void Reserve(size_t sections, size_t keys, size_t bytes);

    // Replaces the key's value in place, or adds the key after the last line of its
    // section, or adds the section at the end. `withTail` false leaves the edit's offset
    // and tail unset, for a caller that writes the whole file later.
    Edit Set(std::string_view section, std::string_view key, std::string_view value,
             bool withTail = true);

private:
    enum Eol : uint8_t { kNone, kCrLf, kCr, kLf };
    // Lines are linked in file order, so that a key added inside the file costs no shift.
    struct Line {
        uint64_t start; // in text_
        uint64_t size;  // without the line end
        uint32_t next;
        Eol eol;
        uint64_t Length() const { return size + (eol == kCrLf ? 2 : eol == kNone ? 0 : 1); }
    };
    struct Key {
        uint64_t nameStart; // in text_
        uint32_t nameSize;
        uint32_t line;
        uint32_t valueStart; // byte after the '=' in the line's text
        uint32_t next;       // the section's next key, kEnd after its last
    };
    struct Section {
        uint64_t nameStart; // in text_
        uint32_t nameSize;
        uint32_t hash;     // of the folded name
        uint32_t lastLine; // a new key goes after this line
        uint32_t firstKey = kEnd, lastKey = kEnd, keyCount = 0;
        bool first = false; // the first section of its name: look-ups find it
        // Folded name -> first key of that name; built once the section is large.
        std::unique_ptr<std::unordered_map<std::string, uint32_t>> index;
    };

    std::string_view Text(const Line& line) const {
        return std::string_view(text_).substr(line.start, line.size);
    }
    void IndexLine(uint32_t i);
    void AddSection(uint64_t nameStart, uint32_t nameSize, uint32_t line);
    void AddKey(uint32_t section, uint64_t nameStart, uint32_t nameSize, uint32_t line,
                uint32_t valueStart);
    uint32_t FindKey(const Section& s, std::string_view name) const;
    // The first section of that (trimmed) name, kEnd when there is none.
    uint32_t SectionIndexOf(std::string_view name) const;
    void GrowTable();
    uint32_t NewLine(std::string_view a, std::string_view b, std::string_view c, uint32_t after);
    void ReplaceValue(Line& line, uint32_t valueStart, std::string_view value);
    void CompactIfWasteful();
    uint64_t OffsetOf(uint32_t line) const;
    std::string TailFrom(uint32_t line) const;
    void AppendLine(std::string& out, const Line& line) const;

    std::string text_;
    uint64_t garbage_ = 0; // bytes of text_ that no line holds any more
    std::vector<Line> lines_;
    uint32_t head_ = kEnd, last_ = kEnd;
    std::vector<Key> keys_;
    std::vector<Section> sections_;
    // Open addressing over folded names: the first section of each name, kEnd when free.
    // The hash beside it spares a visit to the section for every other name on the way.
    struct Slot {
        uint32_t section = kEnd;
        uint32_t hash = 0;
    };
    std::vector<Slot> table_;
    uint32_t tableUsed_ = 0;
    mutable uint32_t lastFound_ = kEnd; // the section SectionIndexOf found last
    long current_ = -1; // while parsing: the section of the last line, -1 before any
    uint64_t size_ = 0;
};

} // namespace vcl::ini
