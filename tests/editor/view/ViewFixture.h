#pragma once
// An editor of the test's own with an empty map and the default view, and a few
// categories to place.
#include <gtest/gtest.h>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "tests/support/EditorViewState.h"

namespace orvan {

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { editortest::ResetViewState(editor); }
    // Categories live in the test, not in CatsList, unless registered.
    TCCat* Cat(const std::string& name, uint8_t kind, float radius) {
        auto c = std::make_unique<TCCat>();
        c->Name = name;
        c->Kind = kind;
        c->Radius = radius;
        cats_.push_back(std::move(c));
        return cats_.back().get();
    }
    TCObject* Place(TCCat* cat, float x, float y, float dir = 0) {
        return editortest::PlaceObject(editor, cat, x, y, dir);
    }
    // Before the editor, so that its objects go before the categories they point to.
    std::vector<std::unique_ptr<TCCat>> cats_;
    TEditor editor;
    TViewState& view = editor.View;
    TMapDocument& doc = editor.Document;
};

} // namespace orvan
