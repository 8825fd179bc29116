#include "editor/core/model/CTypes.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string_view>
#include <utility>
#include "platform/Convert.h"
#include "platform/Exceptions.h"

namespace orvan {

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw vcl::EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// A double beyond the float range would become infinity: treat it as bad text.
float ToSingle(double value, std::string_view text) {
    // Halfway between FLT_MAX and the next power of two rounds to infinity.
    static const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    if (!std::isfinite(value) || std::fabs(value) >= limit)
        throw vcl::EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return static_cast<float>(value);
}

float ConvertPart(std::string_view text, char sep) {
    return ToSingle(vcl::StrToFloat(text, sep), text);
}

} // namespace

TObjProp& TPropsList::Items(int index) {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)];
}

const TObjProp& TPropsList::Items(int index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)];
}

int TPropsList::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].Name == name) return i;
    return -1;
}

void TPropsList::SetProp(std::string name, std::string value) {
    int i = IndexOf(name);
    if (i >= 0) {
        items_[static_cast<size_t>(i)].Value = std::move(value);
        return;
    }
    // Objects hold a few properties each: room for them at once, not one by one.
    if (items_.empty()) items_.reserve(4);
    items_.push_back(TObjProp{std::move(name), std::move(value)});
}

void TPropsList::Delete(int index) {
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
}

TCCat* TCatsList::Items(int index) const {
    CheckIndex(index, Count());
    return items_[index].get();
}

TCCat* TCatsList::Add(std::unique_ptr<TCCat> cat) {
    items_.push_back(std::move(cat));
    return items_.back().get();
}

TCCat* TCatsList::FindCat(const std::string& name) const {
    for (const auto& cat : items_)
        if (cat->Name == name) return cat.get();
    return nullptr;
}

namespace {

// Below 1000 a coordinate is its value rounded to hundredths, half up, as the exact
// decimal form gives it; that is worked out here from the float's bits alone, since
// value * 100 = m * 100 * 2^e and m * 100 fits 32 bits. Saves and exports write
// three of them per object.
bool HundredthsBelow1000(float value, char sep, std::string& out) {
    if (!(std::fabs(value) < 1000.0f)) return false; // NaN too
    const auto bits = std::bit_cast<uint32_t>(value);
    const int expField = int((bits >> 23) & 0xFF);
    uint64_t m = bits & 0x7FFFFF;
    int e = -149;
    if (expField != 0) {
        m |= 0x800000;
        e = expField - 150;
    }
    uint64_t hundredths = 0;
    if (e >= 0) {
        hundredths = (m << e) * 100;
    } else if (e > -64) {
        const uint64_t scaled = m * 100;
        const int shift = -e;
        hundredths = scaled >> shift;
        if ((scaled & ((uint64_t(1) << shift) - 1)) >= uint64_t(1) << (shift - 1)) ++hundredths;
    }
    char buf[16];
    char* p = buf;
    if (hundredths != 0 && (bits >> 31) != 0) *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, hundredths / 100).ptr;
    *p++ = sep;
    *p++ = char('0' + hundredths % 100 / 10);
    *p++ = char('0' + hundredths % 10);
    out.assign(buf, p);
    return true;
}

} // namespace

std::string FormatCoord(float value) {
    const char sep = vcl::FormatSettings().DecimalSeparator;
    std::string s;
    if (HundredthsBelow1000(value, sep == ',' ? '.' : sep, s)) return s;
    s = vcl::FloatToStrFixed(value, 5, 2, sep);
    auto comma = s.find(',');
    if (comma != std::string::npos) s[comma] = '.';
    return s;
}

bool EqualsAsciiCaseless(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string FormatPos(const TWorldPos& pos) {
    std::string text = FormatCoord(pos.X);
    text += ';';
    text += FormatCoord(pos.Y);
    return text;
}

TWorldPos ParsePos(const std::string& text) {
    const char sep = vcl::FormatSettings().DecimalSeparator;
    std::string t = text;
    for (char& c : t)
        if (c == '.') c = sep;
    // Without ';' the X part is empty (and fails), Y is the whole text.
    const std::string_view all = t;
    const size_t semi = all.find(';');
    const std::string_view xs = semi == all.npos ? std::string_view() : all.substr(0, semi);
    const std::string_view ys = semi == all.npos ? all : all.substr(semi + 1);
    TWorldPos pos;
    pos.X = ConvertPart(xs, sep);
    pos.Y = ConvertPart(ys, sep);
    return pos;
}

float ParseFloat(const std::string& text) {
    const char sep = vcl::FormatSettings().DecimalSeparator;
    std::string t = text;
    auto dot = t.find('.');
    if (dot != std::string::npos) t[dot] = sep;
    return ConvertPart(t, sep);
}

float StrToSingle(const std::string& text) {
    return ConvertPart(text, vcl::FormatSettings().DecimalSeparator);
}

} // namespace orvan
