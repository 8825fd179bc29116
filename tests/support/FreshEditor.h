#pragma once
// A new editor object for each test, made the current one; the one before is freed.
#include <memory>
#include "editor/core/model/EditorState.h"

namespace editortest {

inline void FreshEditor() {
    static std::unique_ptr<TEditorScope> scope;
    static std::unique_ptr<TEditor> editor;
    scope.reset();
    editor = std::make_unique<TEditor>();
    scope = std::make_unique<TEditorScope>(*editor);
}

} // namespace editortest
