#pragma once
// The editor's four windows, made in the program's order and pointed at by LoadingFrm,
// MainFrm, OutputFrm and AboutFrm while they live.
#include <memory>

class TLoadingFrm;
class TMainFrm;
class TOutputFrm;
class TAboutFrm;
struct TEditor;

class TEditorWindows {
public:
    // With start, as the program starts: the log window shown before the editor window
    // is made, so that its loading can log; the loading guarded, then the editor shown.
    // What escapes leaves the pointers cleared and the windows made so far freed.
    TEditorWindows(TEditor& editor, bool start);
    // The pointers cleared first, then the windows freed in the reverse order.
    ~TEditorWindows();
    TEditorWindows(const TEditorWindows&) = delete;
    TEditorWindows& operator=(const TEditorWindows&) = delete;

private:
    std::unique_ptr<TLoadingFrm> loading_;
    std::unique_ptr<TMainFrm> main_;
    std::unique_ptr<TOutputFrm> output_;
    std::unique_ptr<TAboutFrm> about_;
};
