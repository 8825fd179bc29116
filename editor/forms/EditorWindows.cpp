#include "editor/forms/EditorWindows.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/gui/Application.h"

TEditorWindows::TEditorWindows(bool start) {
    loading_ = std::make_unique<TLoadingFrm>();
    LoadingFrm = loading_.get();
    if (start) LoadingFrm->show();
    main_ = std::make_unique<TMainFrm>();
    MainFrm = main_.get();
    if (start) {
        vcl::Guarded([] { MainFrm->FormCreate(MainFrm); });
        MainFrm->show();
    }
    output_ = std::make_unique<TOutputFrm>();
    OutputFrm = output_.get();
    about_ = std::make_unique<TAboutFrm>();
    AboutFrm = about_.get();
}

TEditorWindows::~TEditorWindows() {
    AboutFrm = nullptr;
    OutputFrm = nullptr;
    MainFrm = nullptr;
    LoadingFrm = nullptr;
    about_.reset();
    output_.reset();
    main_.reset();
    loading_.reset();
}
