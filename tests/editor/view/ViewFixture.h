#pragma once
// Shared state reset around each test, with a few categories to place.
#include <gtest/gtest.h>
#include "editor/CTypes.h"
#include "editor/EditorState.h"

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEditorState();
        if (!CatsList) InitCTypes();
        Objects = std::make_unique<TObjectList>();
        ViewX1 = -400; ViewY1 = -400; ViewX2 = 400; ViewY2 = 400;
        Scale = 1.0;
    }
    void TearDown() override {
        Selected = nullptr;
        Objects.reset();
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
        auto o = std::make_unique<TCObject>();
        o->Cat = cat;
        o->Pos = {x, y};
        o->Dir = dir;
        o->Props = std::make_unique<TPropsList>();
        Objects->push_back(std::move(o));
        return Objects->back().get();
    }
    std::vector<std::unique_ptr<TCCat>> cats_;
};
