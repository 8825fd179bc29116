// INI files: any file content reads without fault, and every value written (by either
// of two objects on the same file) reads back, from both and from a fresh object,
// while names and values are ones the INI form can carry.
#include <bit>
#include <map>
#include <memory>
#include "platform/CodePage.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/IniModel.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/IniProbe.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// True when the UTF-8 text comes back unchanged through the code page, so no character is lost on
// the way to the file.
bool Encodable(const std::string& s) { return cp1250::ToUtf8(cp1250::FromUtf8(s)) == s; }

// Empty text passes; otherwise the text may hold no CR or LF anywhere and no blank at either end.
bool NoBreakOrEdgeBlank(const std::string& s) {
    if (s.find_first_of("\r\n") != std::string::npos) return false;
    return s.empty() || (!Blank(s.front()) && !Blank(s.back()));
}

bool CarriesSection(const std::string& s) { return Encodable(s) && NoBreakOrEdgeBlank(s); }

// Keys must also be non-empty and hold no '='. They may not start like a comment line (';') or a
// section line ('[').
bool CarriesKey(const std::string& k) {
    return !k.empty() && Encodable(k) && NoBreakOrEdgeBlank(k) &&
           k.find('=') == std::string::npos && k.front() != ';' && k.front() != '[';
}

// A value quoted at both ends with the same mark, such as "x" or 'x', is left out, as are values
// failing the checks above.
bool CarriesValue(const std::string& v) {
    if (!Encodable(v) || !NoBreakOrEdgeBlank(v)) return false;
    return !(v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front());
}

struct Written {
    std::string section, key, value;
};
using Expected = std::map<std::pair<std::string, std::string>, Written>;

std::string Describe(const Written& w, const std::string& got) {
    return "[" + w.section + "] " + w.key + "=" + w.value + " read as " + got;
}

// Each expected entry must read back as written through ReadString, and the probe must report both
// its key and its section as present.
void CheckAll(vcl::TIniFile& ini, const Expected& expected) {
    for (const auto& [id, w] : expected) {
        const std::string got = ini.ReadString(w.section, w.key, "\x01missing");
        FUZZ_CHECK(got == w.value, Describe(w, got));
        FUZZ_CHECK(vcl::iniprobe::ValueExists(ini, w.section, w.key) &&
                       vcl::iniprobe::SectionExists(ini, w.section),
                   Describe(w, got));
    }
}

// Exercises every read path on whatever the file holds. Only the default for an absent key is
// asserted; the integer and float results are ignored.
void ReadAround(vcl::TIniFile& ini, const std::string& section, const std::string& key) {
    for (const std::string& s : ini.ReadSections()) ini.ReadSection(s);
    ini.ReadSection(section);
    if (!vcl::iniprobe::ValueExists(ini, section, key))
        FUZZ_CHECK(ini.ReadString(section, key, "\x02") == "\x02", section + "/" + key);
    ini.ReadInteger(section, key, 7);
    ini.ReadFloat(section, key, 0.5);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const char sep = in.Byte() & 1 ? ',' : '.';
    vcl::FormatSettings().DecimalSeparator = sep;
    // Two bytes, low first, give the length of the starting file content (0 to 65535), which is
    // cut short where the input ends.
    const size_t headLength = in.Byte() | (size_t(in.Byte()) << 8);
    std::string head;
    while (head.size() < headLength && !in.Empty()) head += char(in.Byte());

    const std::string file = fuzz::ScratchPath("fuzz.ini");
    fuzz::WriteFile(file, head);
    auto first = std::make_unique<vcl::TIniFile>(file);
    auto second = std::make_unique<vcl::TIniFile>(file);
    Expected expected;
    bool checking = true; // off once something the form cannot carry was written
    try {
        while (!in.Empty()) {
            // Bit 7 picks the second object and bits 0-1 the action: 0 WriteString, 1 WriteFloat,
            // 2 reads only, 3 reopens. For example, 0x81 writes a float through the second object.
            const uint8_t op = in.Byte();
            vcl::TIniFile& ini = op & 0x80 ? *second : *first;
            const std::string section(in.Text());
            const std::string key(in.Text());
            std::string value;
            switch (op & 3) {
            case 0:
                value = std::string(in.Text());
                ini.WriteString(section, key, value);
                break;
            case 1: {
                // Any bit pattern can be written, NaN and infinities included. The value expected
                // back is the 15-digit general text with the current separator.
                const double d = std::bit_cast<double>(in.U64());
                ini.WriteFloat(section, key, d);
                value = vcl::FloatToStrGeneral(d, 15, sep);
                break;
            }
            case 2: ReadAround(ini, section, key); continue;
            default:
                // A fresh object sees the file as the others left it.
                (op & 0x80 ? second : first) = std::make_unique<vcl::TIniFile>(file);
                if (checking) CheckAll(op & 0x80 ? *second : *first, expected);
                continue;
            }
            if (!checking) continue;
            // A write the form cannot carry, such as a line break or '=' in a key, may leave text
            // in the file that the map knows nothing about. From then on, checking stops for the
            // rest of the run.
            if (!CarriesSection(section) || !CarriesKey(key) || !CarriesValue(value)) {
                checking = false;
                continue;
            }
            // Entries are keyed by the folded code-page form, so writes that Fold makes equal
            // share one entry and the later value replaces the earlier.
            const auto id = std::make_pair(vcl::ini::Fold(cp1250::FromUtf8(section)),
                                           vcl::ini::Fold(cp1250::FromUtf8(key)));
            expected[id] = Written{section, key, value};
            // Both objects are checked after every write, including the one that did not write.
            CheckAll(*first, expected);
            CheckAll(*second, expected);
        }
    } catch (const vcl::EIniFileException& e) {
        // The input should not be able to make a write to the scratch file fail, so an exception
        // here fails the run.
        fuzz::Fail("write to a scratch file failed", e.what());
    }
    if (checking) CheckAll(*std::make_unique<vcl::TIniFile>(file), expected);
    return 0;
}
