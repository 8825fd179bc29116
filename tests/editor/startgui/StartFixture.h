/*
 * EditorWindows resets the global editor, fixes the log clock to a member time and builds the
 * windows for each test. TearDown destroys the windows first, then removes the clock and resets
 * the editor again. Format settings and scripted dialogs are members, so they last for the whole
 * test.
 */
#pragma once
// The editor's four windows created as main creates them, with scripted dialogs and a
// fixed log clock.
#include <gtest/gtest.h>
#include "tests/support/FreshEditor.h"

#include <optional>
#include "editor/core/model/EditorState.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"

class EditorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        editortest::FreshEditor();
        // The lambda reads clock through this each time it is called, so a test can change the
        // time after SetUp.
        SetLogClock([this] { return clock; });
        windows.emplace(CurrentEditor(), false);
    }
    void TearDown() override {
        windows.reset();
        SetLogClock(nullptr);
        editortest::FreshEditor();
    }

    vcl::ScopedFormatSettings fs{',', "H:mm:ss"};
    vcl::ScriptedDialogs dialogs;
    QTime clock{9, 5, 3, 7};
    std::optional<TEditorWindows> windows;
};
