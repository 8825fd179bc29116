#pragma once
// The running application's error box shown through a test's dialogs.
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

namespace testdialogs {

// Gives the application object's error box to dialogs while it lives.
class ScopedAppDialogs {
public:
    explicit ScopedAppDialogs(vcl::IDialogs& dialogs) : app_(vcl::Application()) {
        if (!app_) return;
        previous_ = app_->Dialogs;
        app_->Dialogs = &dialogs;
    }
    ~ScopedAppDialogs() {
        if (app_) app_->Dialogs = previous_;
    }
    ScopedAppDialogs(const ScopedAppDialogs&) = delete;
    ScopedAppDialogs& operator=(const ScopedAppDialogs&) = delete;

private:
    vcl::TApplication* app_;
    vcl::IDialogs* previous_ = nullptr;
};

} // namespace testdialogs
