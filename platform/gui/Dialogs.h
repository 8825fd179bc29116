#pragma once
// Every modal question the tools ask goes through IDialogs, so tests answer from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace vcl {

struct TFileDialogOptions {
    std::string Filter;      // class-library form: "Text|*.txt|All|*.*"
    int FilterIndex = 1;     // 1-based
    std::string DefaultExt;  // without the dot; added when the chosen name has none
    std::string Title;
    std::string InitialDir;
    std::string FileName;
    bool MustExist = true;         // open: only an existing file can be chosen
    bool ConfirmOverwrite = true;  // save: asks before an existing file is replaced
};

enum class TMsgIcon { None, Information, Warning, Error, Question };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // True when confirmed; fileName then holds the chosen full name.
    virtual bool OpenFile(QWidget* parent, const TFileDialogOptions& options, std::string& fileName) = 0;
    virtual bool SaveFile(QWidget* parent, const TFileDialogOptions& options, std::string& fileName) = 0;
    virtual TMsgResult MessageBox(QWidget* parent, const std::string& text,
                                  const std::string& caption, TMsgButtons buttons,
                                  TMsgIcon icon) = 0;
    // True when confirmed; value holds the start text on entry, the answer on return.
    virtual bool InputQuery(QWidget* parent, const std::string& caption,
                            const std::string& prompt, std::string& value) = 0;
};

// The dialogs in use: real Qt dialogs unless a test installed others.
IDialogs& Dialogs();
void SetDialogs(IDialogs* dialogs);  // nullptr restores the real ones

// Splits a class-library filter into Qt's form ("Text (*.txt);;All (*.*)").
std::string QtFilterFromVcl(const std::string& vclFilter);
// Adds ".<ext>" when the name has no extension and ext is not empty.
std::string ApplyDefaultExt(const std::string& fileName, const std::string& ext);

// Test double: records every call and answers from queued replies. An unexpected call
// (nothing queued) fails safe, and is recorded: false for files and queries; for a
// message box Ok when it has only OK, else Cancel, or No when it has Yes/No only.
// A file answer gets the options's default extension, as from the real dialog.
class ScriptedDialogs : public IDialogs {
public:
    struct Call {
        std::string Kind;     // "open", "save", "message", "query"
        std::string Text;     // message text or query prompt
        std::string Caption;  // message caption or query caption
        TFileDialogOptions Options;
        TMsgButtons Buttons = TMsgButtons::Ok;
        TMsgIcon Icon = TMsgIcon::None;
        std::string Value;    // query start value
    };
    std::vector<Call> Calls;
    std::deque<std::pair<bool, std::string>> FileAnswers;   // confirmed, name
    std::deque<TMsgResult> MessageAnswers;                   // fail-safe answer when empty
    std::deque<std::pair<bool, std::string>> QueryAnswers;  // confirmed, text
    std::function<void(const Call&)> OnCall;                 // optional hook

    ScriptedDialogs();                 // installs itself
    ~ScriptedDialogs() override;       // restores the dialogs in use before it

    bool OpenFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) override;
    bool SaveFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) override;
    TMsgResult MessageBox(QWidget*, const std::string& text, const std::string& caption,
                          TMsgButtons buttons, TMsgIcon icon) override;
    bool InputQuery(QWidget*, const std::string& caption, const std::string& prompt,
                    std::string& value) override;

    size_t Count(const std::string& kind) const;

private:
    IDialogs* previous_ = nullptr;
    void Record(const Call& call);
    bool AnswerFile(const char* kind, const TFileDialogOptions& options, std::string& fileName);
};

} // namespace vcl
