#include "platform/IniModel.h"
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
    for (const char c : s)
        if (c == '\r' || c == '\n') return true;
    return false;
}

bool EqualsFolded(std::string_view name, std::string_view folded) {
    if (name.size() != folded.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (kFold[static_cast<unsigned char>(name[i])] != static_cast<unsigned char>(folded[i]))
            return false;
    return true;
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
        if (close == std::string_view::npos || close < b) return {};  // not a header: ignored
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

void Model::Parse(std::string_view bytes) {
    lines_.clear();
    sections_.clear();
    sectionIndex_.clear();
    lastFound_ = kEnd;
    current_ = -1;
    size_ = bytes.size();
    size_t start = 0;
    const size_t n = bytes.size();
    for (size_t i = 0; i < n; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        Eol eol = bytes[i] == '\n' ? kLf : kCr;
        const size_t end = i;
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') {
            eol = kCrLf;
            ++i;
        }
        lines_.push_back({std::string(bytes.substr(start, end - start)), 0, eol});
        start = i + 1;
    }
    if (start < n) lines_.push_back({std::string(bytes.substr(start)), 0, kNone});
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i].next = uint32_t(i + 1);
    head_ = lines_.empty() ? kEnd : 0;
    last_ = lines_.empty() ? kEnd : uint32_t(lines_.size() - 1);
    if (!lines_.empty()) lines_.back().next = kEnd;
    for (uint32_t i = 0; i < lines_.size(); ++i) IndexLine(i);
}

void Model::IndexLine(uint32_t i) {
    const LineKind k = Classify(lines_[i].text);
    if (k.kind == LineKind::kHeader) {
        current_ = long(sections_.size());
        sectionIndex_.try_emplace(Fold(k.name), uint32_t(sections_.size()));
        sections_.push_back({std::string(k.name), i, {}, nullptr});
    } else if (k.kind == LineKind::kKey && current_ >= 0) {  // keys before any section: none's
        Section& s = sections_[size_t(current_)];
        s.lastLine = i;
        AddKey(s, k.name, i, uint32_t(k.valueStart));
    }
}

void Model::AddKey(Section& s, std::string_view name, uint32_t line, uint32_t valueStart) {
    s.keys.push_back({std::string(name), line, valueStart});
    if (s.index) {
        s.index->try_emplace(Fold(name), uint32_t(s.keys.size() - 1));
    } else if (s.keys.size() > kIndexFrom) {
        s.index = std::make_unique<std::unordered_map<std::string, uint32_t>>();
        for (uint32_t i = 0; i < s.keys.size(); ++i) s.index->try_emplace(Fold(s.keys[i].name), i);
    }
}

const Model::Key* Model::FindKey(const Section& s, std::string_view folded) const {
    if (s.index) {
        const auto it = s.index->find(std::string(folded));
        return it == s.index->end() ? nullptr : &s.keys[it->second];
    }
    for (const Key& k : s.keys)
        if (EqualsFolded(k.name, folded)) return &k;
    return nullptr;
}

uint32_t Model::SectionIndexOf(std::string folded) const {
    // A save writes each section's keys in a row: one look-up for the run.
    if (lastFound_ != kEnd && lastFound_ < sections_.size() && folded == lastFolded_)
        return lastFound_;
    const auto it = sectionIndex_.find(folded);
    if (it == sectionIndex_.end()) return kEnd;
    lastFolded_ = std::move(folded);
    lastFound_ = it->second;
    return lastFound_;
}

const Model::Section* Model::FindSection(std::string_view name) const {
    const uint32_t i = SectionIndexOf(Fold(Trim(name)));
    return i == kEnd ? nullptr : &sections_[i];
}

bool Model::FindValue(std::string_view section, std::string_view key, std::string_view& raw) const {
    const Section* s = FindSection(section);
    if (!s) return false;
    const Key* k = FindKey(*s, Fold(Trim(key)));
    if (!k) return false;
    raw = std::string_view(lines_[k->line].text).substr(k->valueStart);
    return true;
}

void Model::AppendLine(std::string& out, const Line& line) {
    out += line.text;
    if (line.eol == kCrLf) out += "\r\n";
    else if (line.eol == kCr) out += '\r';
    else if (line.eol == kLf) out += '\n';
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

uint32_t Model::NewLine(std::string text, uint32_t after) {
    const auto id = uint32_t(lines_.size());
    lines_.push_back({std::move(text), kEnd, kCrLf});
    if (after == kEnd) {
        head_ = id;
    } else {
        lines_[id].next = lines_[after].next;
        lines_[after].next = id;
    }
    if (after == last_) last_ = id;
    return id;
}

Model::Edit Model::Set(std::string_view section, std::string_view key, std::string_view value,
                       bool withTail) {
    Edit edit;
    edit.changed = true;
    std::string keyLine;
    keyLine.reserve(key.size() + 1 + value.size());
    keyLine.append(key).append(1, '=').append(value);
    // A line break makes more lines than one: those are indexed by reading the file anew.
    const bool breaks = HasLineBreak(keyLine) || HasLineBreak(section);
    const uint32_t found = SectionIndexOf(Fold(Trim(section)));
    if (found != kEnd) {
        Section& s = sections_[found];
        if (const Key* k = FindKey(s, Fold(Trim(key)))) {
            Line& line = lines_[k->line];
            if (std::string_view(line.text).substr(k->valueStart) == value) return {};
            const bool sameLength = line.text.size() == k->valueStart + value.size();
            size_ = size_ - line.text.size() + k->valueStart + value.size();
            line.text.resize(k->valueStart);
            line.text += value;
            if (withTail) {
                edit.offset = OffsetOf(k->line);
                edit.tail = sameLength ? line.text : TailFrom(k->line);
            }
            if (breaks) Parse(Bytes());
            return edit;
        }
        if (s.lastLine != last_) {
            // Inside the file: the lines after it move down.
            size_ += keyLine.size() + 2;
            const uint32_t id = NewLine(std::move(keyLine), s.lastLine);
            if (withTail) {
                edit.offset = OffsetOf(id);
                edit.tail = TailFrom(id);
            }
            const LineKind k = Classify(lines_[id].text);
            if (breaks || k.kind == LineKind::kHeader) {
                Parse(Bytes());
            } else if (k.kind == LineKind::kKey) {
                s.lastLine = id;
                AddKey(s, k.name, id, uint32_t(k.valueStart));
            }
            return edit;
        }
        current_ = long(found);  // the last line is this section's
    }
    // At the end of the file; an unterminated last line gets its CR LF first.
    edit.offset = size_;
    const bool closesLast = last_ != kEnd && lines_[last_].eol == kNone;
    if (closesLast) lines_[last_].eol = kCrLf;
    const uint32_t firstNew = uint32_t(lines_.size());
    if (found == kEnd) NewLine("[" + std::string(section) + "]", last_);
    NewLine(std::move(keyLine), last_);
    uint64_t added = closesLast ? 2 : 0;
    for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) added += lines_[i].Length();
    if (withTail) {
        if (closesLast) edit.tail = "\r\n";
        for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) AppendLine(edit.tail, lines_[i]);
    }
    size_ += added;
    if (breaks) {
        Parse(Bytes());
    } else {
        for (uint32_t i = firstNew; i != kEnd; i = lines_[i].next) IndexLine(i);
    }
    return edit;
}

} // namespace vcl::ini
