#pragma once
// The editor's four windows created as main creates them, over the test's own editor,
// with scripted dialogs and a fixed log clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScopedFormatSettings.h"

namespace orvan {

class EditorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        windows.emplace(
            editor, dialogs,
            [this](const std::string& p) {
                if (start) start(p);
            },
            false);
        LoadingFrm = windows->LoadingFrm();
        LoadingFrm->Clock = [this] { return clock; };
        MainFrm = windows->MainFrm();
        OutputFrm = windows->OutputFrm();
        AboutFrm = windows->AboutFrm();
    }
    void TearDown() override {
        LoadingFrm = nullptr;
        MainFrm = nullptr;
        OutputFrm = nullptr;
        AboutFrm = nullptr;
        windows.reset();
    }

    TEditor editor;
    vcl::ScopedFormatSettings fs{',', "H:mm:ss"};
    vcl::ScriptedDialogs dialogs;
    QTime clock{9, 5, 3, 7};
    TProgramStarter start; // what "Restart programu" starts the host with; none when empty
    std::optional<TEditorWindows> windows;
    TLoadingFrm* LoadingFrm = nullptr;
    TMainFrm* MainFrm = nullptr;
    TOutputFrm* OutputFrm = nullptr;
    TAboutFrm* AboutFrm = nullptr;
};

} // namespace orvan
