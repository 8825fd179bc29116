#pragma once
// The editor state the view tests start from, and objects placed by hand.
#include <memory>
#include "tests/support/FreshEditor.h"
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"

namespace editortest {

// A fresh editor with an empty object list and the 800 by 800 view around the origin.
inline void ResetViewState() {
    editortest::FreshEditor();
    CurrentEditor().Document.Objects = std::make_unique<TObjectList>();
    CurrentEditor().View.SetDefaultRect();
}

// An object of category cat without properties, appended to the object list.
inline TCObject* PlaceObject(TCCat* cat, float x, float y, float dir = 0) {
    auto o = std::make_unique<TCObject>();
    o->Cat = cat;
    o->Pos = {x, y};
    o->Dir = dir;
    o->Props = std::make_unique<TPropsList>();
    CurrentEditor().Document.Objects->push_back(std::move(o));
    return CurrentEditor().Document.Objects->back().get();
}

} // namespace editortest
