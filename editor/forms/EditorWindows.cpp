/*
 * Builds the editor's four windows in one order and hands them out through the sibling getters, so
 * the editor window can reach the log, output and about windows through this object.
 */
#include "editor/forms/EditorWindows.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/gui/Application.h"

namespace orvan {

TEditorWindows::TEditorWindows(TEditor& editor, vcl::IDialogs& dialogs, TProgramStarter starter,
                               bool start) {
    loading_ = std::make_unique<TLoadingFrm>();
    if (start) loading_->show();
    // The log window already exists here, so the editor window can find it through this object
    // from its constructor on; output and about are still nullptr then.
    main_ = std::make_unique<TMainFrm>(editor, *this, dialogs, std::move(starter));
    if (start) {
        TMainFrm* frm = main_.get();
        // FormCreate runs before show, so the catalogue fills the tree before the window appears.
        vcl::Guarded([frm] { frm->FormCreate(frm); });
        frm->show();
    }
    output_ = std::make_unique<TOutputFrm>();
    about_ = std::make_unique<TAboutFrm>();
}

TEditorWindows::~TEditorWindows() {
    // Taken out first: while one window goes, nothing reaches another through here.
    std::unique_ptr<TAboutFrm> about = std::move(about_);
    std::unique_ptr<TOutputFrm> output = std::move(output_);
    std::unique_ptr<TMainFrm> main = std::move(main_);
    std::unique_ptr<TLoadingFrm> loading = std::move(loading_);
    about.reset();
    output.reset();
    main.reset();
    loading.reset();
}

} // namespace orvan
