#pragma once
// The editor's start, run while its window is made: the empty map, the catalogue with its
// tree, the default view and the default relief.
#include <string>
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/model/EditorState.h"

namespace orvan {

// dataDir ends with '/'. An error that ends the start propagates; what earlier steps set
// up stays, and the map document is open from the first step on.
void StartEditor(TEditor& editor, TCatalogueHost& host, const std::string& dataDir = "./data/");

} // namespace orvan
