/*
 * Turns the document's objects into the game's CreateObject lines. ExportSceneLines walks the
 * objects in document order, skips any without a category, and has SceneObjectLine build each
 * line. A line holds pos, dir and type, then every property as name=value, with the value in
 * double quotes when its name is in the quoted list.
 */
#include "editor/core/formats/SceneExport.h"

namespace orvan {

std::string SceneObjectLine(const TCObject& obj, const TQuotedProps* quoted) {
    // Sized once: growing the line append by append cost more than building it.
    size_t size = 96 + (obj.Cat ? obj.Cat->Name.size() : 0);
    if (obj.Props)
        for (int i = 0; i < obj.Props->Count(); ++i)
            size += obj.Props->Items(i).Name.size() + obj.Props->Items(i).Value.size() + 4;
    std::string line;
    line.reserve(size);
    line += "CreateObject pos=";
    line += FormatPos(obj.Pos);
    line += " dir=";
    line += FormatCoord(obj.Dir); // the heading is written like a coordinate
    line += " type=";
    if (obj.Cat) line += obj.Cat->Name;
    line += ' ';
    // Every line ends with a blank. For an object of category tank with no property list, the line
    // ends "type=tank ".
    if (!obj.Props) return line;
    for (int i = 0; i < obj.Props->Count(); ++i) {
        const TObjProp& p = obj.Props->Items(i);
        line += p.Name;
        line += '=';
        // The look-up ignores case, so a property named Text is quoted when the list holds text.
        if (quoted && quoted->IndexOf(p.Name) >= 0) {
            line += '"';
            line += p.Value;
            line += '"';
        } else {
            line += p.Value;
        }
        line += ' ';
    }
    return line;
}

std::vector<std::string> ExportSceneLines(const TMapDocument& document,
                                          const TQuotedProps* quoted) {
    const TObjectList& objects = document.Objects();
    std::vector<std::string> lines;
    lines.reserve(objects.size());
    for (const auto& obj : objects) {
        if (obj && obj->Cat) lines.push_back(SceneObjectLine(*obj, quoted));
    }
    return lines;
}

} // namespace orvan
