#pragma once
// The editor's four windows created as main creates them, with scripted dialogs and a
// fixed log clock.
#include <gtest/gtest.h>

#include <memory>
#include "editor/EditorState.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Dialogs.h"

class EditorWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEditorState();
        SetLogClock([this] { return clock; });
        loading = std::make_unique<TLoadingFrm>();
        LoadingFrm = loading.get();
        main = std::make_unique<TMainFrm>();
        MainFrm = main.get();
        output = std::make_unique<TOutputFrm>();
        OutputFrm = output.get();
        about = std::make_unique<TAboutFrm>();
        AboutFrm = about.get();
    }
    void TearDown() override {
        AboutFrm = nullptr;
        OutputFrm = nullptr;
        MainFrm = nullptr;
        LoadingFrm = nullptr;
        about.reset();
        output.reset();
        main.reset();
        loading.reset();
        SetLogClock(nullptr);
        ResetEditorState();
    }

    vcl::ScopedFormatSettings fs{',', "H:mm:ss"};
    vcl::ScriptedDialogs dialogs;
    QTime clock{9, 5, 3, 7};
    std::unique_ptr<TLoadingFrm> loading;
    std::unique_ptr<TMainFrm> main;
    std::unique_ptr<TOutputFrm> output;
    std::unique_ptr<TAboutFrm> about;
};
