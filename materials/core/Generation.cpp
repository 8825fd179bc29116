/*
 * Reads each tile's edge values from an INI file, then builds the sheet's material lines from them
 * in row-major order. It also converts memo text to CR LF line ends for the clipboard.
 */
#include "materials/core/Generation.h"
#include "platform/Convert.h"
#include "platform/IniFile.h"

namespace sarnoth {

TEdgeValues ReadEdgeValues(vcl::TIniFile& ini, int row, int column) {
    // For example, row 2, column 3 reads section val_2_3.
    const std::string section = "val_" + vcl::IntToStr(row) + "_" + vcl::IntToStr(column);
    TEdgeValues v;
    v.Up = ini.ReadInteger(section, "up", 1);
    v.Down = ini.ReadInteger(section, "down", 1);
    v.Left = ini.ReadInteger(section, "left", 1);
    v.Right = ini.ReadInteger(section, "right", 1);
    return v;
}

std::vector<std::string> TerrainMaterialLines(const TMaterialTexts& texts,
                                              const std::string& iniName) {
    vcl::TIniFile ini(iniName);
    std::vector<std::string> lines;
    for (int r = 0; r < SheetSide; ++r)
        for (int c = 0; c < SheetSide; ++c)
            lines.push_back(TerrainMaterialLine(r, c, texts, ReadEdgeValues(ini, r, c)));
    return lines;
}

std::string WithLineEnds(const std::string& memoText) {
    if (memoText.empty()) return {};
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = memoText.find('\n', start);
        // Every piece, the last one too, gets CR LF. For example, "a\nb" gives "a\r\nb\r\n", while
        // "a\n" gives "a\r\n\r\n", because the empty piece after the final '\n' is kept.
        out.append(memoText, start, end == std::string::npos ? std::string::npos : end - start);
        out += "\r\n";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

} // namespace sarnoth
