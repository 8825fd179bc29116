#pragma once
// The editor object a test works on: a new one for each test, the one before freed.
// Windows made by a test are given CurrentEditor(); core calls take its parts.
#include <memory>
#include "editor/core/model/EditorState.h"

namespace editortest {

inline std::unique_ptr<TEditor>& EditorSlot() {
    static std::unique_ptr<TEditor> editor = std::make_unique<TEditor>();
    return editor;
}

inline void FreshEditor() {
    EditorSlot().reset();  // the old objects go before the new editor is made
    EditorSlot() = std::make_unique<TEditor>();
}

} // namespace editortest

inline TEditor& CurrentEditor() { return *editortest::EditorSlot(); }
