#pragma once
// Shared state reset around each test, with a few categories to place.
#include <gtest/gtest.h>
#include "tests/support/FreshEditor.h"
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "tests/support/EditorViewState.h"

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        editortest::ResetViewState();
    }
    void TearDown() override {
        CurrentEditor().Document.Selected = nullptr;
        CurrentEditor().Document.Objects.reset();
    }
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
        return editortest::PlaceObject(cat, x, y, dir);
    }
    std::vector<std::unique_ptr<TCCat>> cats_;
};
