#pragma once
// The dialogs double of the tests: answers every modal question from a script.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "platform/gui/Dialogs.h"

namespace vcl {

// Test double: records every call and answers from queued replies. An unexpected call
// (nothing queued) fails safe, and is recorded: false for files and queries; for a
// message box Ok when it has only OK, else Cancel, or No when it has Yes/No only.
// A file answer gets the options's default extension and leaves the working directory
// at its folder, as from the real dialog.
class ScriptedDialogs : public IDialogs {
public:
    struct Call {
        std::string Kind;    // "open", "save", "message", "query"
        std::string Text;    // message text or query prompt
        std::string Caption; // message caption or query caption
        TFileDialogOptions Options;
        TMsgButtons Buttons = TMsgButtons::Ok;
        TMsgIcon Icon = TMsgIcon::None;
        std::string Value; // query start value
    };
    std::vector<Call> Calls;
    std::deque<std::pair<bool, std::string>> FileAnswers;  // confirmed, name
    std::deque<TMsgResult> MessageAnswers;                 // fail-safe answer when empty
    std::deque<std::pair<bool, std::string>> QueryAnswers; // confirmed, text
    std::function<void(const Call&)> OnCall;               // optional hook

    // Also answers the standard error box of an application given ErrorBox() while it
    // lives; the windows under test are handed it as their dialogs.
    ScriptedDialogs();
    ~ScriptedDialogs() override; // the error box's dialogs before it again

    // The dialogs a test program's application object is made with: they pass every
    // call on to the latest ScriptedDialogs alive, or to the real dialogs when none is.
    static IDialogs& ErrorBox();
    // The latest ScriptedDialogs alive, nullptr when none is.
    static ScriptedDialogs* Current();

    bool OpenFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) override;
    bool SaveFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) override;
    TMsgResult MessageBox(QWidget*, const std::string& text, const std::string& caption,
                          TMsgButtons buttons, TMsgIcon icon) override;
    bool InputQuery(QWidget*, const std::string& caption, const std::string& prompt,
                    std::string& value) override;

    size_t Count(const std::string& kind) const;

private:
    ScriptedDialogs* previous_ = nullptr;
    void Record(const Call& call);
    bool AnswerFile(const char* kind, const TFileDialogOptions& options, std::string& fileName);
};

} // namespace vcl
