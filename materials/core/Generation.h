#pragma once
// The 16 lines of a sheet, shaped by the optional edge-values file.
#include <string>
#include <vector>
#include "materials/core/TerrainMaterial.h"

namespace vcl {
class TIniFile;
}

namespace sarnoth {

inline const std::string ValuesIniName = "./values.ini";

// Section "val_<row>_<column>", keys up, down, left, right; missing or not an integer
// reads as 1.
TEdgeValues ReadEdgeValues(vcl::TIniFile& ini, int row, int column);

// Row by row, column by column: line 4·row + column describes that tile. The file is
// opened afresh on every call and never written.
std::vector<std::string> TerrainMaterialLines(const TMaterialTexts& texts,
                                              const std::string& iniName = ValuesIniName);

// The memo's text as the clipboard gets it: every line followed by CR LF, the last one
// too; an empty memo gives the empty text.
std::string WithLineEnds(const std::string& memoText);

} // namespace sarnoth
