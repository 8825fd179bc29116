/*
 * Builds one TerrainMaterial line per tile by concatenating the user's texts. Tile (0, 0) gets Id1
 * and Hard1, tile (3, 3) gets Id2 and Hard2, and every other tile gets a blank id field and Hard3.
 * u and v come from the column and row, and each edge picks Real1 or Real2 by its value.
 */
#include "materials/core/TerrainMaterial.h"
#include "platform/Convert.h"

namespace sarnoth {

namespace {

const std::string& GroundId(int32_t value, const TMaterialTexts& texts) {
    // Only exactly 1 picks Real1; 0, 2 and negative values all pick Real2.
    return value == 1 ? texts.Real1 : texts.Real2;
}

} // namespace

std::string TerrainMaterialLine(int row, int column, const TMaterialTexts& texts,
                                const TEdgeValues& edges) {
    const bool first = row == 0 && column == 0;
    const bool last = row == SheetSide - 1 && column == SheetSide - 1;

    std::string line = "TerrainMaterial ";
    if (first)
        line += "id=" + texts.Id1 + " ";
    else if (last)
        line += "id=" + texts.Id2 + " ";
    else
        line += "     "; // the width of "id=" with a one-character id, for alignment
    line += "image=\"" + texts.FileName + "\" ";
    // 0.0, 0.25, 0.50, 0.75: the digits after "0." are 25 times the index.
    line += "u=0." + vcl::IntToStr(25 * column) + " v=0." + vcl::IntToStr(25 * row) + " ";
    line += "up=" + GroundId(edges.Up, texts) + " down=" + GroundId(edges.Down, texts) +
            " left=" + GroundId(edges.Left, texts) + " right=" + GroundId(edges.Right, texts) + " ";
    line += "hard=" + (first ? texts.Hard1 : last ? texts.Hard2 : texts.Hard3);
    return line;
}

} // namespace sarnoth
