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

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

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
        lines_.push_back({std::string(bytes.substr(start, end - start)), eol});
        start = i + 1;
    }
    if (start < n) lines_.push_back({std::string(bytes.substr(start)), kNone});
    Reindex();
}

void Model::Reindex() {
    sections_.clear();
    sectionIndex_.clear();
    current_ = -1;
    for (size_t i = 0; i < lines_.size(); ++i) IndexLine(i);
}

void Model::IndexLine(size_t i) {
    const std::string& text = lines_[i].text;
    size_t b = 0;
    while (b < text.size() && IsBlank(text[b])) ++b;
    if (b == text.size() || text[b] == ';') return;
    if (text[b] == '[') {
        const size_t close = text.rfind(']');
        if (close == std::string::npos || close < b) return;  // not a header: kept, ignored
        const std::string_view name = Trim(std::string_view(text).substr(b + 1, close - b - 1));
        auto [it, added] = sectionIndex_.try_emplace(Fold(name), sections_.size());
        if (added) sections_.push_back({std::string(name), i, {}, {}});
        // A repeated header continues the earlier section; new keys go to its last block.
        current_ = long(it->second);
        sections_[it->second].lastLine = i;
        return;
    }
    if (current_ < 0) return;  // keys before the first section belong to none
    const size_t eq = text.find('=', b);
    if (eq == std::string::npos) return;
    const std::string_view key = Trim(std::string_view(text).substr(b, eq - b));
    if (key.empty()) return;
    Section& s = sections_[size_t(current_)];
    s.lastLine = i;
    if (s.index.try_emplace(Fold(key), s.keys.size()).second)
        s.keys.push_back({std::string(key), i, eq + 1});
}

const Model::Section* Model::FindSection(std::string_view name) const {
    const auto it = sectionIndex_.find(Fold(Trim(name)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

bool Model::FindValue(std::string_view section, std::string_view key, std::string_view& raw) const {
    const Section* s = FindSection(section);
    if (!s) return false;
    const auto it = s->index.find(Fold(Trim(key)));
    if (it == s->index.end()) return false;
    const Key& k = s->keys[it->second];
    raw = std::string_view(lines_[k.line].text).substr(k.valueStart);
    return true;
}

void Model::AppendLine(std::string& out, const Line& line) {
    out += line.text;
    if (line.eol == kCrLf) out += "\r\n";
    else if (line.eol == kCr) out += '\r';
    else if (line.eol == kLf) out += '\n';
}

std::string Model::Bytes() const { return TailFrom(0); }

uint64_t Model::OffsetOf(size_t line) const {
    uint64_t off = 0;
    for (size_t i = 0; i < line; ++i) off += lines_[i].Length();
    return off;
}

std::string Model::TailFrom(size_t line) const {
    std::string out;
    for (size_t i = line; i < lines_.size(); ++i) AppendLine(out, lines_[i]);
    return out;
}

Model::Edit Model::Set(std::string_view section, std::string_view key, std::string_view value) {
    Edit edit;
    edit.changed = true;
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    const bool breaks = HasLineBreak(keyLine) || HasLineBreak(section);
    const auto sit = sectionIndex_.find(Fold(Trim(section)));
    size_t firstNew;  // index of the first line that is new or changed
    if (sit != sectionIndex_.end()) {
        Section& s = sections_[sit->second];
        const auto kit = s.index.find(Fold(Trim(key)));
        if (kit != s.index.end()) {
            const Key& k = s.keys[kit->second];
            Line& line = lines_[k.line];
            std::string text = line.text.substr(0, k.valueStart) + std::string(value);
            if (text == line.text) return {};
            edit.offset = OffsetOf(k.line);
            const bool sameLength = text.size() == line.text.size();
            size_ = size_ - line.text.size() + text.size();
            line.text = std::move(text);
            edit.tail = sameLength ? line.text : TailFrom(k.line);
            if (breaks) Parse(Bytes());
            return edit;
        }
        firstNew = s.lastLine + 1;
        if (firstNew < lines_.size()) {
            // Inside the file: the lines after it move down.
            lines_.insert(lines_.begin() + long(firstNew), Line{keyLine, kCrLf});
            size_ += keyLine.size() + 2;
            edit.offset = OffsetOf(firstNew);
            edit.tail = TailFrom(firstNew);
            if (breaks) Parse(Bytes());
            else Reindex();
            return edit;
        }
    }
    // At the end of the file; an unterminated last line gets its CR LF first.
    edit.offset = size_;
    if (!lines_.empty() && lines_.back().eol == kNone) {
        lines_.back().eol = kCrLf;
        edit.tail = "\r\n";
    }
    firstNew = lines_.size();
    if (sit == sectionIndex_.end()) lines_.push_back({"[" + std::string(section) + "]", kCrLf});
    lines_.push_back({keyLine, kCrLf});
    for (size_t i = firstNew; i < lines_.size(); ++i) AppendLine(edit.tail, lines_[i]);
    size_ += edit.tail.size();
    if (breaks) {
        Parse(Bytes());
    } else {
        for (size_t i = firstNew; i < lines_.size(); ++i) IndexLine(i);
    }
    return edit;
}

} // namespace vcl::ini
