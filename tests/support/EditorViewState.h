#pragma once
// The editor state the view tests start from, and objects placed by hand.
#include <memory>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"

namespace orvan {

namespace editortest {

// An empty object list and the 800 by 800 view around the origin.
inline void ResetViewState(TEditor& editor) {
    editor.Document.Open();
    editor.View.SetDefaultRect();
}

// An object of category cat without properties, appended to the editor's object list.
inline TCObject* PlaceObject(TEditor& editor, TCCat* cat, float x, float y, float dir = 0) {
    TCObject& o = editor.Document.Append();
    o.Cat = cat;
    o.Pos = {x, y};
    o.Dir = dir;
    return &o;
}

} // namespace editortest

} // namespace orvan
