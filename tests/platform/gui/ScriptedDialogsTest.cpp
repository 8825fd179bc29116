// The test double every window test relies on: records, answers from queues, fails safe.
#include <gtest/gtest.h>
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Each ScriptedDialogs becomes Current while it lives and its destructor brings back the one
// before, so nested instances unwind like a stack down to nullptr.
TEST(ScriptedDialogs, InstallsItselfAndRestoresThePrevious) {
    ASSERT_EQ(&vcl::Application()->Dialogs(), &vcl::ScriptedDialogs::ErrorBox());
    const auto errorBox = [] { return vcl::ScriptedDialogs::Current(); };
    ASSERT_EQ(errorBox(), nullptr); // the real dialogs
    {
        vcl::ScriptedDialogs outer;
        EXPECT_EQ(errorBox(), &outer);
        {
            vcl::ScriptedDialogs inner;
            EXPECT_EQ(errorBox(), &inner);
        }
        EXPECT_EQ(errorBox(), &outer);
    }
    EXPECT_EQ(errorBox(), nullptr);
}

TEST(ScriptedDialogs, AnswersFromQueuesAndRecords) {
    vcl::ScriptedDialogs d;
    // File answers are a single queue of (accepted, name) pairs shared by OpenFile and SaveFile
    // and taken in call order; the false pair leaves the caller's name untouched.
    d.FileAnswers = {{true, "/tmp/a"}, {false, "/tmp/ignored"}, {true, "/tmp/b.bmp"}};
    d.MessageAnswers = {vcl::TMsgResult::No};
    d.QueryAnswers = {{true, "2,5"}};
    std::vector<std::string> seen;
    d.OnCall = [&](const vcl::ScriptedDialogs::Call& c) { seen.push_back(c.Kind); };

    vcl::TFileDialogOptions options;
    options.Filter = "Map|*.vnx";
    options.DefaultExt = "vnx";
    options.Title = "Open map";
    std::string name = "unchanged";
    EXPECT_TRUE(d.OpenFile(nullptr, options, name));
    // DefaultExt "vnx" is added to "/tmp/a", which has no extension, while "/tmp/b.bmp" keeps its
    // own.
    EXPECT_EQ(name, "/tmp/a.vnx");
    name = "unchanged";
    EXPECT_FALSE(d.SaveFile(nullptr, options, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(d.SaveFile(nullptr, options, name));
    EXPECT_EQ(name, "/tmp/b.bmp");

    EXPECT_EQ(d.MessageBox(nullptr, "Sure?", "Q", vcl::TMsgButtons::YesNo, vcl::TMsgIcon::Question),
              vcl::TMsgResult::No);
    std::string value = "1";
    EXPECT_TRUE(d.InputQuery(nullptr, "Zoom", "Value:", value));
    EXPECT_EQ(value, "2,5");

    // Every call is recorded, declined ones too, and OnCall sees each Kind in the order the calls
    // were made.
    ASSERT_EQ(d.Calls.size(), 5u);
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "save", "save", "message", "query"}));
    EXPECT_EQ(d.Calls[0].Options.Filter, "Map|*.vnx");
    EXPECT_EQ(d.Calls[0].Caption, "Open map");
    EXPECT_EQ(d.Calls[3].Text, "Sure?");
    EXPECT_EQ(d.Calls[3].Caption, "Q");
    EXPECT_EQ(d.Calls[3].Buttons, vcl::TMsgButtons::YesNo);
    EXPECT_EQ(d.Calls[3].Icon, vcl::TMsgIcon::Question);
    EXPECT_EQ(d.Calls[4].Text, "Value:");
    EXPECT_EQ(d.Calls[4].Caption, "Zoom");
    // Value keeps what the caller passed in, "1", not the answer "2,5".
    EXPECT_EQ(d.Calls[4].Value, "1");
    EXPECT_EQ(d.Count("save"), 2u);
    EXPECT_EQ(d.Count("message"), 1u);
}

// With empty queues the file and query calls decline and leave the strings alone; a message box
// gets Cancel where it has one, No for YesNo and Ok for Ok alone, and all six calls are still
// recorded.
TEST(ScriptedDialogs, UnexpectedCallsFailSafe) {
    vcl::ScriptedDialogs d;
    std::string name = "keep", value = "keep";
    EXPECT_FALSE(d.OpenFile(nullptr, {}, name));
    EXPECT_FALSE(d.InputQuery(nullptr, "c", "p", value));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(value, "keep");
    const struct {
        vcl::TMsgButtons buttons;
        vcl::TMsgResult answer;
    } boxes[] = {{vcl::TMsgButtons::Ok, vcl::TMsgResult::Ok},
                 {vcl::TMsgButtons::OkCancel, vcl::TMsgResult::Cancel},
                 {vcl::TMsgButtons::YesNo, vcl::TMsgResult::No},
                 {vcl::TMsgButtons::YesNoCancel, vcl::TMsgResult::Cancel}};
    for (const auto& b : boxes)
        EXPECT_EQ(d.MessageBox(nullptr, "t", "c", b.buttons, vcl::TMsgIcon::None), b.answer);
    EXPECT_EQ(d.Calls.size(), 6u);
}

} // namespace
