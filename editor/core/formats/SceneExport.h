#pragma once
// Placed objects as the game's CreateObject lines.
#include <string>
#include <vector>
#include "editor/core/model/EditorState.h"

namespace orvan {

// One object's line; quoted may be null (no name marked quoted).
std::string SceneObjectLine(const TCObject& obj, const TQuotedProps* quoted);

// A line for every object with a category, in document order.
std::vector<std::string> ExportSceneLines(const TMapDocument& document, const TQuotedProps* quoted);

} // namespace orvan
