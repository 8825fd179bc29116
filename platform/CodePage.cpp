/*
 * Converts between code page 1250 bytes and UTF-8. Bytes below 0x80 pass through unchanged in both
 * directions, and higher bytes are looked up in kHigh and then written as UTF-8. The other
 * direction decodes each UTF-8 sequence strictly and finds its character in a table built once
 * from kHigh and sorted, so the lookup is a binary search. Both directions copy the leading ASCII
 * run in a single append before going byte by byte.
 */
#include "platform/CodePage.h"
#include "platform/Utf8.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace cp1250 {
namespace {

// Characters of bytes 0x80..0xFF; unassigned bytes keep their own value.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

using Pair = std::pair<char16_t, unsigned char>;

// Reverse table sorted by character for binary search.
const std::array<Pair, 128>& Reverse() {
    // Built on first use; a function-local static is initialised only once, even when threads race
    // to reach it.
    static const std::array<Pair, 128> table = [] {
        std::array<Pair, 128> t{};
        for (int i = 0; i < 128; ++i) t[i] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
        // Pairs sort by character first, and lower_bound in ByteFor relies on that order.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// Writes at most three bytes, because its callers pass kHigh entries, which as char16_t are all
// below 0x10000. Example: 0x7FF gives 0xDF 0xBF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ByteFor(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    // A value above 0xFFFF cannot be in a table of char16_t characters, and the cast below would
    // truncate it onto a wrong entry.
    if (c > 0xFFFF) return '?';
    const auto& t = Reverse();
    // The probe's byte 0 sorts no later than any entry with the same character, so lower_bound
    // lands on that entry when it exists.
    auto it = std::lower_bound(t.begin(), t.end(), Pair{static_cast<char16_t>(c), 0});
    if (it != t.end() && it->first == c) return static_cast<char>(it->second);
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when malformed.
size_t Decode(std::string_view s, size_t i, char32_t& c) {
    // The caller guarantees i < s.size().
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t min;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    // 0xC0 and 0xC1 are refused because they could only start overlong forms of ASCII characters.
    if (b0 >= 0xC2 && b0 < 0xE0) {
        len = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 < 0xF5) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else
        return 0;
    // A sequence cut off by the end of the text counts as malformed.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!vcl::utf8::IsContinuation(b)) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range, and UTF-16 surrogates. Example: E0 80
    // 80 decodes to 0, which is below 0x800, so 0 is returned.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

size_t AsciiPrefix(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

} // namespace

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    // Each high byte becomes two or three UTF-8 bytes; the extra eighth is room reserved up front,
    // and the string still grows past it when needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    // Most texts are ASCII from the start: that part is the same in both.
    const size_t ascii = AsciiPrefix(bytes);
    out.append(bytes.substr(0, ascii));
    for (char ch : bytes.substr(ascii)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            AppendUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    // The output never exceeds the input, since each sequence, or each rejected byte, yields
    // exactly one byte.
    out.reserve(utf8.size());
    size_t i = AsciiPrefix(utf8);
    out.append(utf8.substr(0, i));
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += utf8[i++];
            continue;
        }
        char32_t c = 0;
        const size_t len = Decode(utf8, i, c);
        if (len == 0) {
            out += '?';
            ++i;
            continue;
        }
        out += ByteFor(c);
        i += len;
    }
    return out;
}

} // namespace cp1250
