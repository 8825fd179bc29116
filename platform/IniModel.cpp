#include "platform/IniModel.h"
#include <cstring>
#include <algorithm>
#include <array>

namespace vcl::ini {
namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 32);
    // Code page 1250 capitals: Š Ś Ť Ž Ź, Ł Ą Ş Ż, Ľ and 0xC0..0xDE except ×.
    for (int c : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F}) t[c] = static_cast<unsigned char>(c + 0x10);
    t[0xA3] = 0xB3;
    t[0xA5] = 0xB9;
    t[0xAA] = 0xBA;
    t[0xAF] = 0xBF;
    t[0xBC] = 0xBE;
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) t[c] = static_cast<unsigned char>(c + 0x20);
    return t;
}
constexpr auto kFold = MakeFoldTable();

// A section holding more keys than this gets a hash index; smaller ones are searched.
constexpr size_t kIndexFrom = 16;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool HasLineBreak(std::string_view s) {
    return !s.empty() &&
           (std::memchr(s.data(), '\n', s.size()) || std::memchr(s.data(), '\r', s.size()));
}

// Both sides folded as they are compared: neither needs a folded copy.
bool EqualsCaseless(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (kFold[static_cast<unsigned char>(a[i])] != kFold[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

uint32_t FoldedHash(std::string_view s) {
    uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const char c : s) h = (h ^ kFold[static_cast<unsigned char>(c)]) * 1099511628211ull;
    return uint32_t(h ^ (h >> 32));
}

// A key that a line "key=value" gives back as it is: not blank-edged, no '=', and not
// read as a comment or a header.
bool IsPlainKey(std::string_view key) {
    return !key.empty() && !IsBlank(key.front()) && !IsBlank(key.back()) && key.front() != ';' &&
           key.front() != '[' && key.find('=') == std::string_view::npos;
}

// What one line is to a reader: a section header, a key, or nothing (blank, comment, junk).
struct LineKind {
    enum { kOther, kHeader, kKey } kind = kOther;
    std::string_view name;
    size_t valueStart = 0;
};

LineKind Classify(std::string_view text) {
    size_t b = 0;
    while (b < text.size() && IsBlank(text[b])) ++b;
    if (b == text.size() || text[b] == ';') return {};
    if (text[b] == '[') {
        const size_t close = text.rfind(']');
        if (close == std::string_view::npos || close < b) return {}; // not a header: ignored
        return {LineKind::kHeader, Trim(text.substr(b + 1, close - b - 1)), 0};
    }
    const size_t eq = text.find('=', b);
    if (eq == std::string_view::npos) return {};
    const std::string_view key = Trim(text.substr(b, eq - b));
    if (key.empty()) return {};
    return {LineKind::kKey, key, eq + 1};
}

} // namespace

std::string Fold(std::string_view bytes) {
    std::string out(bytes);
    for (auto& c : out) c = static_cast<char>(kFold[static_cast<unsigned char>(c)]);
    return out;
}

std::string_view CleanValue(std::string_view raw) {
    std::string_view v = Trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

void Model::Parse(std::string bytes) {
    text_ = std::move(bytes);
    garbage_ = 0;
    lines_.clear();
    keys_.clear();
    sections_.clear();
    table_.assign(64, Slot{});
    tableUsed_ = 0;
    lastFound_ = kEnd;
    current_ = -1;
    size_ = text_.size();
    const char* const p = text_.data();
    const size_t n = text_.size();
    // A line per LF (or per CR in a file without LFs) and one after the last.
    size_t breaks = 0;
    for (const char eolChar : {'\n', '\r'}) {
        for (const char* at = p;
             (at = static_cast<const char*>(std::memchr(at, eolChar, size_t(p + n - at)))); ++at)
            ++breaks;
        if (breaks) break;
    }
    lines_.reserve(breaks + 1);
    keys_.reserve(breaks + 1);
    // Lines run to a CR, an LF or a CR LF. memchr finds them; the next LF is looked for
    // again only once passed, so a file of CR ends alone is not searched over and over.
    size_t start = 0;
    size_t lf = 0;
    bool lfFound = false;
    while (start < n) {
        if (!lfFound || lf < start) {
            const void* at = std::memchr(p + start, '\n', n - start);
            lf = at ? size_t(static_cast<const char*>(at) - p) : n;
            lfFound = true;
        }
        const void* cr = std::memchr(p + start, '\r', lf - start);
        const size_t end = cr ? size_t(static_cast<const char*>(cr) - p) : lf;
        if (end == n) break;
        Eol eol = kLf;
        size_t next = end + 1;
        if (p[end] == '\r') {
            eol = kCr;
            if (next < n && p[next] == '\n') {
                eol = kCrLf;
                ++next;
            }
        }
        lines_.push_back({start, end - start, uint32_t(lines_.size() + 1), eol});
        start = next;
    }
    if (start < n) lines_.push_back({start, n - start, 0, kNone});
    head_ = lines_.empty() ? kEnd : 0;
    last_ = lines_.empty() ? kEnd : uint32_t(lines_.size() - 1);
    if (!lines_.empty()) lines_.back().next = kEnd;
    for (uint32_t i = 0; i < lines_.size(); ++i) IndexLine(i);
}

void Model::IndexLine(uint32_t i) {
    const std::string_view text = Text(lines_[i]);
    const LineKind k = Classify(text);
    if (k.kind == LineKind::kOther) return;
    const uint64_t nameStart = lines_[i].start + uint64_t(k.name.data() - text.data());
    if (k.kind == LineKind::kHeader) {
        AddSection(nameStart, uint32_t(k.name.size()), i);
    } else if (current_ >= 0) { // keys before any section: none's
        sections_[size_t(current_)].lastLine = i;
        AddKey(uint32_t(current_), nameStart, uint32_t(k.name.size()), i, uint32_t(k.valueStart));
    }
}

std::string_view Model::SectionName(uint32_t section) const {
    const Section& s = sections_[section];
    return std::string_view(text_).substr(s.nameStart, s.nameSize);
}

std::string_view Model::KeyName(uint32_t key) const {
    const Key& k = keys_[key];
    return std::string_view(text_).substr(k.nameStart, k.nameSize);
}

std::string_view Model::RawValueOfName(uint32_t section, uint32_t key) const {
    const uint32_t first = FindKey(sections_[section], KeyName(key));
    const Key& k = keys_[first == kEnd ? key : first];
    return Text(lines_[k.line]).substr(k.valueStart);
}

void Model::AddSection(uint64_t nameStart, uint32_t nameSize, uint32_t line) {
    current_ = long(sections_.size());
    const auto id = uint32_t(sections_.size());
    const std::string_view name = std::string_view(text_).substr(nameStart, nameSize);
    sections_.push_back(
        {nameStart, nameSize, FoldedHash(name), line, kEnd, kEnd, 0, false, nullptr});
    if ((tableUsed_ + 1) * 2 > table_.size()) GrowTable();
    const auto mask = uint32_t(table_.size() - 1);
    for (uint32_t at = sections_[id].hash & mask;; at = (at + 1) & mask) {
        const uint32_t other = table_[at].section;
        if (other == kEnd) {
            table_[at] = {id, sections_[id].hash};
            sections_[id].first = true;
            ++tableUsed_;
            return;
        }
        if (table_[at].hash == sections_[id].hash && EqualsCaseless(SectionName(other), name))
            return; // a repeated name: look-ups find the first
    }
}

void Model::Reserve(size_t sections, size_t keys, size_t bytes) {
    sections_.reserve(sections_.size() + sections);
    lines_.reserve(lines_.size() + sections + keys);
    keys_.reserve(keys_.size() + keys);
    text_.reserve(text_.size() + bytes);
}

void Model::GrowTable() {
    std::vector<Slot> bigger(table_.size() * 2, Slot{});
    const auto mask = uint32_t(bigger.size() - 1);
    for (const Slot& slot : table_) {
        if (slot.section == kEnd) continue;
        uint32_t at = slot.hash & mask;
        while (bigger[at].section != kEnd) at = (at + 1) & mask;
        bigger[at] = slot;
    }
    table_ = std::move(bigger);
}

void Model::AddKey(uint32_t section, uint64_t nameStart, uint32_t nameSize, uint32_t line,
                   uint32_t valueStart) {
    Section& s = sections_[section];
    const auto id = uint32_t(keys_.size());
    keys_.push_back({nameStart, nameSize, line, valueStart, kEnd});
    if (s.lastKey == kEnd)
        s.firstKey = id;
    else
        keys_[s.lastKey].next = id;
    s.lastKey = id;
    ++s.keyCount;
    if (s.index) {
        s.index->try_emplace(Fold(KeyName(id)), id);
    } else if (s.keyCount > kIndexFrom) {
        s.index = std::make_unique<std::unordered_map<std::string, uint32_t>>();
        for (uint32_t k = s.firstKey; k != kEnd; k = keys_[k].next)
            s.index->try_emplace(Fold(KeyName(k)), k);
    }
}

uint32_t Model::FindKey(const Section& s, std::string_view name) const {
    if (s.index) {
        const auto it = s.index->find(Fold(name));
        return it == s.index->end() ? kEnd : it->second;
    }
    for (uint32_t k = s.firstKey; k != kEnd; k = keys_[k].next)
        if (keys_[k].nameSize == name.size() && EqualsCaseless(KeyName(k), name)) return k;
    return kEnd;
}

uint32_t Model::SectionIndexOf(std::string_view name) const {
    // A save writes each section's keys in a row, a read reads them so: one look-up each.
    if (lastFound_ != kEnd && EqualsCaseless(SectionName(lastFound_), name)) return lastFound_;
    // Then the section after it, as a reader going through the file in order asks next.
    const uint32_t next = lastFound_ + 1;
    if (lastFound_ != kEnd && next < sections_.size() && sections_[next].first &&
        EqualsCaseless(SectionName(next), name))
        return lastFound_ = next;
    const uint32_t hash = FoldedHash(name);
    const auto mask = uint32_t(table_.size() - 1);
    for (uint32_t at = hash & mask; !table_.empty(); at = (at + 1) & mask) {
        const uint32_t id = table_[at].section;
        if (id == kEnd) return kEnd;
        if (table_[at].hash == hash && EqualsCaseless(SectionName(id), name))
            return lastFound_ = id;
    }
    return kEnd;
}

uint32_t Model::FindSection(std::string_view name) const { return SectionIndexOf(Trim(name)); }

bool Model::FindValue(std::string_view section, std::string_view key, std::string_view& raw) const {
    const uint32_t s = SectionIndexOf(Trim(section));
    if (s == kEnd) return false;
    const uint32_t k = FindKey(sections_[s], Trim(key));
    if (k == kEnd) return false;
    raw = Text(lines_[keys_[k].line]).substr(keys_[k].valueStart);
    return true;
}

void Model::AppendLine(std::string& out, const Line& line) const {
    out.append(text_, line.start, line.size);
    if (line.eol == kCrLf)
        out += "\r\n";
    else if (line.eol == kCr)
        out += '\r';
    else if (line.eol == kLf)
        out += '\n';
}

std::string Model::Bytes() const {
    std::string out;
    out.reserve(size_);
    for (uint32_t i = head_; i != kEnd; i = lines_[i].next) AppendLine(out, lines_[i]);
    return out;
}

uint64_t Model::OffsetOf(uint32_t line) const {
    uint64_t off = 0;
    for (uint32_t i = head_; i != line; i = lines_[i].next) off += lines_[i].Length();
    return off;
}

std::string Model::TailFrom(uint32_t line) const {
    std::string out;
    for (uint32_t i = line; i != kEnd; i = lines_[i].next) AppendLine(out, lines_[i]);
    return out;
}

// The text a, b, c as a new CR LF line after `after` (at the start for kEnd).
uint32_t Model::NewLine(std::string_view a, std::string_view b, std::string_view c,
                        uint32_t after) {
    const auto id = uint32_t(lines_.size());
    const uint64_t start = text_.size();
    text_.append(a).append(b).append(c);
    lines_.push_back({start, a.size() + b.size() + c.size(), kEnd, kCrLf});
    if (after == kEnd) {
        lines_[id].next = head_;
        head_ = id;
    } else {
        lines_[id].next = lines_[after].next;
        lines_[after].next = id;
    }
    if (after == last_) last_ = id;
    return id;
}

// A value that fits is written over the old one; a longer line moves to the end of the
// text. The key's name stays where it was read, so its offsets stay valid either way.
void Model::ReplaceValue(Line& line, uint32_t valueStart, std::string_view value) {
    const uint64_t size = valueStart + value.size();
    if (size <= line.size) {
        text_.replace(line.start + valueStart, value.size(), value);
        garbage_ += line.size - size;
    } else {
        const uint64_t start = text_.size();
        text_.resize(start + size);
        std::copy_n(text_.data() + line.start, valueStart, text_.data() + start);
        std::copy(value.begin(), value.end(), text_.data() + start + valueStart);
        garbage_ += line.size;
        line.start = start;
    }
    line.size = size;
}

// Values rewritten again and again leave their old text behind: once it outweighs the
// file, the text is built afresh.
void Model::CompactIfWasteful() {
    if (garbage_ > size_ && garbage_ > (uint64_t(1) << 20)) Parse(Bytes());
}

Model::Edit Model::Set(std::string_view section, std::string_view key, std::string_view value,
                       bool withTail) {
    Edit edit;
    edit.changed = true;
    // A line break makes more lines than one: those are indexed by reading the file anew.
    const bool breaks = HasLineBreak(key) || HasLineBreak(value) || HasLineBreak(section);
    const uint32_t found = SectionIndexOf(Trim(section));
    if (found != kEnd) {
        if (const uint32_t k = FindKey(sections_[found], Trim(key)); k != kEnd) {
            const uint32_t id = keys_[k].line;
            const uint32_t valueStart = keys_[k].valueStart;
            Line& line = lines_[id];
            if (Text(line).substr(valueStart) == value) return {};
            const bool sameLength = line.size == valueStart + value.size();
            size_ = size_ - line.size + valueStart + value.size();
            ReplaceValue(line, valueStart, value);
            if (withTail) {
                edit.offset = OffsetOf(id);
                edit.tail = sameLength ? std::string(Text(line)) : TailFrom(id);
            }
            if (breaks)
                Parse(Bytes());
            else
                CompactIfWasteful();
            return edit;
        }
        if (sections_[found].lastLine != last_) {
            // Inside the file: the lines after it move down.
            const uint32_t id = NewLine(key, "=", value, sections_[found].lastLine);
            size_ += lines_[id].Length();
            if (withTail) {
                edit.offset = OffsetOf(id);
                edit.tail = TailFrom(id);
            }
            const std::string_view text = Text(lines_[id]);
            const LineKind k = Classify(text);
            if (breaks || k.kind == LineKind::kHeader) {
                Parse(Bytes());
            } else if (k.kind == LineKind::kKey) {
                sections_[found].lastLine = id;
                AddKey(found, lines_[id].start + uint64_t(k.name.data() - text.data()),
                       uint32_t(k.name.size()), id, uint32_t(k.valueStart));
            }
            return edit;
        }
        current_ = long(found); // the last line is this section's
    }
    // At the end of the file; an unterminated last line gets its CR LF first.
    edit.offset = size_;
    const bool closesLast = last_ != kEnd && lines_[last_].eol == kNone;
    if (closesLast) lines_[last_].eol = kCrLf;
    const auto firstNew = uint32_t(lines_.size());
    if (found == kEnd) NewLine("[", section, "]", last_);
    NewLine(key, "=", value, last_);
    uint64_t added = closesLast ? 2 : 0;
    for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) added += lines_[i].Length();
    if (withTail) {
        if (closesLast) edit.tail = "\r\n";
        for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) AppendLine(edit.tail, lines_[i]);
    }
    size_ += added;
    if (breaks) {
        Parse(Bytes());
    } else if (IsPlainKey(key)) {
        // Both lines read back as this section and key, as IndexLine would find: spare
        // their reading.
        if (found == kEnd) {
            const std::string_view name = Trim(section);
            AddSection(lines_[firstNew].start + 1 + uint64_t(name.data() - section.data()),
                       uint32_t(name.size()), firstNew);
        }
        sections_[size_t(current_)].lastLine = last_;
        AddKey(uint32_t(current_), lines_[last_].start, uint32_t(key.size()), last_,
               uint32_t(key.size() + 1));
    } else {
        for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) IndexLine(i);
    }
    return edit;
}

} // namespace vcl::ini
