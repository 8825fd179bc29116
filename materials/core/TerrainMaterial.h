#pragma once
// The TerrainMaterial line of one tile of a 4 by 4 ground texture sheet.
#include <cstdint>
#include <string>

namespace sarnoth {

// The edit texts, used as typed: nothing is parsed or checked.
struct TMaterialTexts {
    std::string FileName;
    std::string Id1, Id2;     // first tile (0, 0), last tile (3, 3)
    std::string Real1, Real2; // ground id where the edge value is 1, any other value
    std::string Hard1, Hard2; // first tile, last tile
    std::string Hard3;        // the 14 transitional tiles
};

// Edge values of one tile; 1 selects Real1, anything else Real2.
struct TEdgeValues {
    int32_t Up = 1, Down = 1, Left = 1, Right = 1;
};

constexpr int SheetSide = 4;

std::string TerrainMaterialLine(int row, int column, const TMaterialTexts& texts,
                                const TEdgeValues& edges);

} // namespace sarnoth
