#include "editor/forms/EditorWindows.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/gui/Application.h"

namespace {
void ForgetWindows() {
    AboutFrm = nullptr;
    OutputFrm = nullptr;
    MainFrm = nullptr;
    LoadingFrm = nullptr;
}
} // namespace

TEditorWindows::TEditorWindows(TEditor& editor, bool start) try {
    loading_ = std::make_unique<TLoadingFrm>();
    LoadingFrm = loading_.get();
    if (start) LoadingFrm->show();
    main_ = std::make_unique<TMainFrm>(editor);
    MainFrm = main_.get();
    if (start) {
        vcl::Guarded([] { MainFrm->FormCreate(MainFrm); });
        MainFrm->show();
    }
    output_ = std::make_unique<TOutputFrm>();
    OutputFrm = output_.get();
    about_ = std::make_unique<TAboutFrm>();
    AboutFrm = about_.get();
} catch (...) {
    // The windows made so far are freed by the unwinding; nothing may point at them.
    ForgetWindows();
    throw;
}

TEditorWindows::~TEditorWindows() {
    ForgetWindows();
    about_.reset();
    output_.reset();
    main_.reset();
    loading_.reset();
}
