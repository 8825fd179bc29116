#include "editor/core/model/CTypes.h"

#include <cfloat>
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
    return *items_[index];
}

const TObjProp& TPropsList::Items(int index) const {
    CheckIndex(index, Count());
    return *items_[index];
}

int TPropsList::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->Name == name) return i;
    return -1;
}

void TPropsList::SetProp(std::string name, std::string value) {
    int i = IndexOf(name);
    if (i >= 0) {
        items_[i]->Value = std::move(value);
        return;
    }
    items_.push_back(std::make_unique<TObjProp>(TObjProp{std::move(name), std::move(value)}));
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

std::string FormatCoord(float value) {
    std::string s = vcl::FloatToStrFixed(value, 5, 2, vcl::FormatSettings().DecimalSeparator);
    auto comma = s.find(',');
    if (comma != std::string::npos) s[comma] = '.';
    return s;
}

std::string FormatPos(const TWorldPos& pos) {
    return FormatCoord(pos.X) + ";" + FormatCoord(pos.Y);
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
