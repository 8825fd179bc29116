/*
 * Implements the dialogs double and the error box that passes calls on to it. A file-scope pointer
 * names the newest live ScriptedDialogs: each constructor makes itself the newest and keeps the
 * one before in previous_, and the destructor puts that one back. TErrorBox is the single object
 * ErrorBox() hands out; it forwards each call to the newest double, or to QtDialogs() when none is
 * alive. Each answering method records a Call and runs OnCall before it takes the front of its
 * queue, so a call that finds its queue empty is still counted.
 */
#include "tests/support/ScriptedDialogs.h"
#include <algorithm>
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

namespace vcl {

namespace {

// One test program has one error box; each ScriptedDialogs takes it over while it lives.
ScriptedDialogs* latest = nullptr;

class TErrorBox : public IDialogs {
public:
    bool OpenFile(QWidget* parent, const TFileDialogOptions& options,
                  std::string& fileName) override {
        return Target().OpenFile(parent, options, fileName);
    }
    bool SaveFile(QWidget* parent, const TFileDialogOptions& options,
                  std::string& fileName) override {
        return Target().SaveFile(parent, options, fileName);
    }
    TMsgResult MessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                          TMsgButtons buttons, TMsgIcon icon) override {
        return Target().MessageBox(parent, text, caption, buttons, icon);
    }
    bool InputQuery(QWidget* parent, const std::string& caption, const std::string& prompt,
                    std::string& value) override {
        return Target().InputQuery(parent, caption, prompt, value);
    }

private:
    // The target is looked up on every call, not kept, so an application made once at program
    // start reaches whichever ScriptedDialogs a later test creates.
    static IDialogs& Target() { return latest ? static_cast<IDialogs&>(*latest) : QtDialogs(); }
};

} // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(latest) { latest = this; }

ScriptedDialogs::~ScriptedDialogs() {
    // Only the newest double puts its predecessor back; an older one destroyed first leaves the
    // pointer on the newer one.
    if (latest == this) latest = previous_;
}

IDialogs& ScriptedDialogs::ErrorBox() {
    // A function-local static, made on the first call and kept until the program ends.
    static TErrorBox box;
    return box;
}

ScriptedDialogs* ScriptedDialogs::Current() { return latest; }

void ScriptedDialogs::Record(const Call& call) {
    Calls.push_back(call);
    // The call is appended before the hook runs, so OnCall already finds it at the back of Calls.
    if (OnCall) OnCall(call);
}

bool ScriptedDialogs::AnswerFile(const char* kind, const TFileDialogOptions& options,
                                 std::string& fileName) {
    Call call;
    call.Kind = kind;
    call.Caption = options.Title;
    call.Options = options;
    Record(call);
    // With nothing queued the answer is false and fileName stays as the caller passed it; the call
    // is recorded all the same.
    if (FileAnswers.empty()) return false;
    auto [confirmed, name] = FileAnswers.front();
    FileAnswers.pop_front();
    // A refused answer leaves fileName untouched; its queued name is dropped.
    if (confirmed) {
        fileName = ApplyDefaultExt(name, options.DefaultExt);
        FollowChosenFile(fileName);
    }
    return confirmed;
}

bool ScriptedDialogs::OpenFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) {
    return AnswerFile("open", options, fileName);
}

bool ScriptedDialogs::SaveFile(QWidget*, const TFileDialogOptions& options, std::string& fileName) {
    return AnswerFile("save", options, fileName);
}

TMsgResult ScriptedDialogs::MessageBox(QWidget*, const std::string& text,
                                       const std::string& caption, TMsgButtons buttons,
                                       TMsgIcon icon) {
    Call call;
    call.Kind = "message";
    call.Text = text;
    call.Caption = caption;
    call.Buttons = buttons;
    call.Icon = icon;
    Record(call);
    if (MessageAnswers.empty()) {
        // Fallback with nothing queued: OK alone gives Ok, Yes/No gives No, and every other button
        // set gives Cancel.
        if (buttons == TMsgButtons::Ok) return TMsgResult::Ok;
        return buttons == TMsgButtons::YesNo ? TMsgResult::No : TMsgResult::Cancel;
    }
    TMsgResult answer = MessageAnswers.front();
    MessageAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::InputQuery(QWidget*, const std::string& caption, const std::string& prompt,
                                 std::string& value) {
    Call call;
    call.Kind = "query";
    call.Text = prompt;
    call.Caption = caption;
    // The start value is recorded before a confirmed answer overwrites the caller's string.
    call.Value = value;
    Record(call);
    if (QueryAnswers.empty()) return false;
    auto [confirmed, text] = QueryAnswers.front();
    QueryAnswers.pop_front();
    if (confirmed) value = text;
    return confirmed;
}

size_t ScriptedDialogs::Count(const std::string& kind) const {
    // Counts by Kind over every recorded call: after two OpenFile calls and one MessageBox,
    // Count("open") is 2.
    return static_cast<size_t>(
        std::count_if(Calls.begin(), Calls.end(), [&](const Call& c) { return c.Kind == kind; }));
}

} // namespace vcl
