#pragma once
// The editor's four windows, made in the program's order and owned while they live; the
// editor window reaches the others through this object.
#include <memory>
#include "editor/core/process/HostProcess.h"
#include "editor/forms/EditorSiblings.h"

namespace vcl {
class IDialogs;
}

namespace orvan {

class TMainFrm;
struct TEditor;

class TEditorWindows : public IEditorSiblings {
public:
    // With start, as the program starts: the log window shown before the editor window
    // is made, so that its loading can log; the loading guarded, then the editor shown.
    // What escapes leaves the windows made so far freed. Every modal question of the
    // editor window goes to dialogs; "Restart programu" starts the host through starter
    // (empty: the real one).
    TEditorWindows(TEditor& editor, vcl::IDialogs& dialogs, TProgramStarter starter, bool start);
    // The windows unreachable first, then freed in the reverse order.
    ~TEditorWindows() override;
    TEditorWindows(const TEditorWindows&) = delete;
    TEditorWindows& operator=(const TEditorWindows&) = delete;

    // nullptr while a window is not made yet or is being freed.
    TLoadingFrm* LoadingFrm() const override { return loading_.get(); }
    TMainFrm* MainFrm() const { return main_.get(); }
    TOutputFrm* OutputFrm() const override { return output_.get(); }
    TAboutFrm* AboutFrm() const override { return about_.get(); }

private:
    // In the order of making: a throw frees those made so far in the reverse order.
    std::unique_ptr<TLoadingFrm> loading_;
    std::unique_ptr<TMainFrm> main_;
    std::unique_ptr<TOutputFrm> output_;
    std::unique_ptr<TAboutFrm> about_;
};

} // namespace orvan
