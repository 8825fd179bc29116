// The output window's memo driven through its keys: typing and editing lines, selecting,
// the clipboard, undo, and the view following the caret.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <variant>
#include <vector>
#include "editor/forms/CodeMemo.h"
#include "editor/forms/OutputForm.h"
#include "tests/support/MemoPos.h"

using namespace orvan;

namespace {

// A key with its modifiers, or text typed as key presses.
using Step = std::variant<std::pair<Qt::Key, Qt::KeyboardModifiers>, const char*>;
// Wraps a key and its modifiers as one Step; with no modifiers given it is a plain key.
Step K(Qt::Key key, Qt::KeyboardModifiers mods = {}) { return std::pair{key, mods}; }

class CodeMemoKeys : public ::testing::Test {
protected:
    // The form is shown and waited on so key events reach a visible memo that has the focus; the
    // clipboard is cleared so no earlier test's text leaks in.
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        memo->setFocus();
        QGuiApplication::clipboard()->clear();
    }
    // Key steps go through QTest as they are; text steps are split into characters, each typed in
    // turn.
    void Press(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (const auto* key = std::get_if<0>(&s))
                QTest::keyClick(memo, key->first, key->second);
            else
                for (QChar c : QString::fromUtf8(std::get<1>(s))) Type(c);
        }
    }
    // A key with its character, as a Polish keyboard types it.
    void Type(QChar c) {
        // ASCII is sent with its own character; any other character is sent as the key code of its
        // uppercase form carrying the character as text, so ż goes as key Ż with text ż.
        if (c.unicode() < 0x80) return QTest::keyClick(memo, c.toLatin1());
        QTest::sendKeyEvent(QTest::Click, memo, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
    QString Clip() const { return QGuiApplication::clipboard()->text(); }
    TOutputFrm form;
    // Initialised after form, in declaration order, so the form's CodeMemo already exists.
    TCodeMemo* memo = form.CodeMemo;
};

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

TEST_F(CodeMemoKeys, TypingAndEditingLines) {
    const struct {
        const char* before;
        std::vector<Step> steps;
        const char* after;
        TMemoPos caret;
    } cases[] = {
        {"", {"Zażółć gęślą jaźń"}, "Zażółć gęślą jaźń", {0, 17}},
        {"abc", {K(Qt::Key_End), K(Qt::Key_Backspace), K(Qt::Key_Return), "x"}, "ab\nx", {1, 1}},
        {"abc\ndef",
         {K(Qt::Key_End, Ctrl), K(Qt::Key_Home), K(Qt::Key_Backspace)},
         "abcdef",
         {0, 3}},
        {"abc\ndef", {K(Qt::Key_End), K(Qt::Key_Delete), K(Qt::Key_Delete)}, "abcef", {0, 3}},
        {"abc def", {K(Qt::Key_End), K(Qt::Key_Left, Ctrl | Shift), "XY"}, "abc XY", {0, 6}},
        {"abc\ndef", {K(Qt::Key_Right), K(Qt::Key_Down, Shift), K(Qt::Key_Delete)}, "aef", {0, 1}},
        {"ab",
         {K(Qt::Key_Right), K(Qt::Key_Enter), K(Qt::Key_Tab), K(Qt::Key_Backtab, Shift)},
         "a\nb",
         {1, 0}},
        {"abc", {K(Qt::Key_End), "xyz", K(Qt::Key_Z, Ctrl)}, "abc", {0, 3}},
        {"abc",
         {"1", K(Qt::Key_End), "2", K(Qt::Key_Z, Ctrl), K(Qt::Key_Z, Ctrl), K(Qt::Key_Y, Ctrl)},
         "1abc",
         {0, 1}},
        {"abc",
         {K(Qt::Key_A, Ctrl), K(Qt::Key_Delete), K(Qt::Key_Z, Ctrl), K(Qt::Key_Z, Ctrl | Shift)},
         "",
         {0, 0}},
        {"a b",
         {K(Qt::Key_Right, Ctrl), K(Qt::Key_Right, Shift), K(Qt::Key_Backspace)},
         "a ",
         {0, 2}},
    };
    // Each case starts from setPlainText and checks the text and the caret in the memo's own
    // model.
    for (const auto& c : cases) {
        memo->setPlainText(QString::fromUtf8(c.before));
        Press(c.steps);
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(c.after)) << c.before << " -> " << c.after;
        EXPECT_EQ(memo->Text().Caret(), c.caret) << c.before << " -> " << c.after;
    }
}

// What an input method commits is typed; what it is still composing is not.
TEST_F(CodeMemoKeys, InputMethodCommitsAreTyped) {
    memo->setPlainText("ab");
    QTest::keyClick(memo, Qt::Key_Right);
    // A preedit string with no commit: nothing may reach the text.
    QInputMethodEvent composing(QStringLiteral("n"), {});
    QApplication::sendEvent(memo, &composing);
    EXPECT_EQ(memo->toPlainText(), "ab");
    // The commit lands at the caret between a and b, and the caret moves past the one inserted
    // character to column 2.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ń"));
    QApplication::sendEvent(memo, &committed);
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("ańb"));
    EXPECT_EQ(memo->Text().Caret(), (TMemoPos{0, 2}));
    // The memo must accept input method events at all, or no input method would send it any.
    EXPECT_TRUE(memo->testAttribute(Qt::WA_InputMethodEnabled));
}

// Copies carry CR LF line ends; a paste of them makes the same lines again.
TEST_F(CodeMemoKeys, ClipboardKeys) {
    const struct {
        std::vector<Step> steps;
        const char* clip;
        const char* after;
    } cases[] = {
        {{K(Qt::Key_A, Ctrl), K(Qt::Key_C, Ctrl)},
         "CreateObject a \r\nsecond\r\n",
         "CreateObject a \nsecond\n"},
        {{K(Qt::Key_End, Shift), K(Qt::Key_Insert, Ctrl)},
         "CreateObject a ",
         "CreateObject a \nsecond\n"},
        {{K(Qt::Key_Down), K(Qt::Key_Down, Shift), K(Qt::Key_X, Ctrl)},
         "second\r\n",
         "CreateObject a \n"},
        {{K(Qt::Key_Right, Ctrl | Shift), K(Qt::Key_Delete, Shift), K(Qt::Key_End),
          K(Qt::Key_V, Ctrl)},
         "CreateObject ",
         "a CreateObject \nsecond\n"},
        {{K(Qt::Key_A, Ctrl), K(Qt::Key_C, Ctrl), K(Qt::Key_End, Ctrl), K(Qt::Key_Insert, Shift)},
         "CreateObject a \r\nsecond\r\n",
         "CreateObject a \nsecond\nCreateObject a \nsecond\n"},
        {{K(Qt::Key_C, Ctrl), K(Qt::Key_X, Ctrl)}, "", "CreateObject a \nsecond\n"},
    };
    for (const auto& c : cases) {
        memo->setPlainText("CreateObject a \nsecond\n");
        // Cleared per case, so an empty expected clipboard shows the keys copied nothing.
        QGuiApplication::clipboard()->clear();
        Press(c.steps);
        EXPECT_EQ(Clip(), QString::fromUtf8(c.clip)) << c.clip;
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(c.after)) << c.clip;
    }
}

// On X a selection made with the keys or the mouse is also the window system's
// selection, as in Qt's text boxes; the clipboard stays as it was.
TEST_F(CodeMemoKeys, SelectionGoesToTheSelectionClipboard) {
    // Skipped where the platform has no selection clipboard.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) GTEST_SKIP() << "no selection clipboard here";
    memo->setPlainText("ab\ncd");
    // A known clipboard text shows that selecting never writes to the main clipboard.
    clipboard->setText("kept");
    // Selections carry CR LF line ends as copies do; Down and then Shift+Left from the start of
    // the text select just the line break.
    const struct {
        std::vector<Step> steps;
        const char* selection;
    } cases[] = {
        {{K(Qt::Key_End, Shift)}, "ab"},
        {{K(Qt::Key_A, Ctrl)}, "ab\r\ncd"},
        {{K(Qt::Key_Down), K(Qt::Key_Left, Shift)}, "\r\n"},
    };
    for (const auto& c : cases) {
        // Each case starts at the top of the text, which drops the previous selection.
        QTest::keyClick(memo, Qt::Key_Home, Ctrl);
        Press(c.steps);
        EXPECT_EQ(clipboard->text(QClipboard::Selection), c.selection);
    }
    EXPECT_EQ(Clip(), "kept");
}

// The memo's keys are its own while it has the focus, also where a window has them as
// shortcuts.
TEST_F(CodeMemoKeys, KeysWinOverTheWindowsShortcuts) {
    // Actions on the form take the same keys as shortcuts; none may fire while the memo has the
    // focus.
    int fired = 0;
    for (const char* keys : {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+Z", "Home", "X"}) {
        auto* action = new QAction(&form);
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        QObject::connect(action, &QAction::triggered, [&] { ++fired; });
        form.addAction(action);
    }
    memo->setPlainText("ab");
    // Ctrl+A and Ctrl+C copy ab, Home and X type at the start, Ctrl+Z takes the X back, and Ctrl+V
    // pastes ab at the start, giving abab.
    Press({K(Qt::Key_A, Ctrl), K(Qt::Key_C, Ctrl), K(Qt::Key_Home), "X", K(Qt::Key_Z, Ctrl),
           K(Qt::Key_V, Ctrl)});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(memo->toPlainText(), "abab");
    EXPECT_EQ(Clip(), "ab");
}

// After every key the caret stands in the view, and the scroll bars say where.
TEST_F(CodeMemoKeys, ScrollBarsFollowTheCaret) {
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\n").arg(i);
    text += QString(300, u'w') + "\nlast";
    memo->setPlainText(text);
    QScrollBar* v = memo->verticalScrollBar();
    QScrollBar* h = memo->horizontalScrollBar();
    const struct {
        Step key;
        qsizetype line;
        bool scrolledDown, scrolledAcross;
    } cases[] = {
        {K(Qt::Key_End, Ctrl), 201, true, false}, {K(Qt::Key_Up), 200, true, false},
        {K(Qt::Key_End), 200, true, true},        {K(Qt::Key_Home), 200, true, false},
        {K(Qt::Key_PageUp), -1, true, false},     {K(Qt::Key_Home, Ctrl), 0, false, false},
        {K(Qt::Key_PageDown), -1, true, false},   {K(Qt::Key_Down), -1, true, false},
    };
    qsizetype lastLine = 0;
    for (const auto& c : cases) {
        const int before = v->value();
        Press({c.key});
        const qsizetype line = memo->Text().Caret().Line;
        if (c.line >= 0) {
            EXPECT_EQ(line, c.line);
        }
        EXPECT_TRUE(memo->viewport()->rect().contains(memo->CaretRect())) << line;
        EXPECT_EQ(v->value() > 0, c.scrolledDown) << line;
        EXPECT_EQ(h->value() > 0, c.scrolledAcross) << line;
        // The vertical value counts lines, so the caret's line lies from value to value + pageStep
        // - 1.
        EXPECT_LE(v->value(), line);
        EXPECT_GE(v->value() + v->pageStep(), line + 1);
        if (std::get<0>(c.key).first == Qt::Key_PageUp ||
            std::get<0>(c.key).first == Qt::Key_PageDown) {
            // A page moves the caret and the view by the lines in view.
            const qsizetype moved =
                std::get<0>(c.key).first == Qt::Key_PageUp ? -v->pageStep() : v->pageStep();
            EXPECT_EQ(line, lastLine + moved);
            EXPECT_EQ(v->value(), std::clamp(before + static_cast<int>(moved), 0, v->maximum()));
        }
        lastLine = line;
    }
    // The view scrolls until the last of the 202 lines is at the bottom, so its maximum is 202
    // less the lines in view.
    EXPECT_EQ(v->maximum(), 202 - v->pageStep());
    // The horizontal range is in pixels and must reach at least the widest line's width less the
    // viewport's width.
    EXPECT_GE(h->maximum(),
              static_cast<int>(memo->Text().WidestLine()) - memo->viewport()->width());
}

// The entries and their texts as Qt's own plain text box shows them, in the same state.
TEST_F(CodeMemoKeys, ContextMenuHasQtsEntries) {
    // A stock QPlainTextEdit given the same text and keys is the reference; entries are compared
    // by object name, text and enabled state, once with and once without a selection and clipboard
    // text.
    QPlainTextEdit qt;
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        memo->setPlainText("abc");
        qt.setPlainText("abc");
        // Typing x gives both boxes an undo step.
        QTest::keyClicks(memo, "x");
        QTest::keyClicks(&qt, "x");
        if (selected) {
            QTest::keyClick(memo, Qt::Key_Right, Shift);
            QTest::keyClick(&qt, Qt::Key_Right, Shift);
        }
        if (selected)
            QGuiApplication::clipboard()->setText("clip");
        else
            QGuiApplication::clipboard()->clear();
        std::unique_ptr<QMenu> ours(memo->CreateContextMenu());
        std::unique_ptr<QMenu> theirs(qt.createStandardContextMenu());
        QStringList a, b;
        for (QAction* x : ours->actions())
            a << x->objectName() + "|" + x->text() + "|" + (x->isEnabled() ? "on" : "off");
        for (QAction* x : theirs->actions())
            b << x->objectName() + "|" + x->text() + "|" + (x->isEnabled() ? "on" : "off");
        EXPECT_EQ(a, b);
    }
    // The entries do what they say, each from the menu as it opens then.
    const auto run = [&](const char* name) {
        std::unique_ptr<QMenu> menu(memo->CreateContextMenu());
        menu->findChild<QAction*>(name)->trigger();
    };
    // After the loop the text is xabc with a selected: cut leaves xbc and copies a, undo restores
    // xabc, and copying everything puts xabc on the clipboard; after delete, two pastes give
    // xabcxabc, undo takes one paste back, and redo restores it.
    run("edit-cut");
    EXPECT_EQ(memo->toPlainText(), "xbc");
    EXPECT_EQ(Clip(), "a");
    run("edit-undo");
    EXPECT_EQ(memo->toPlainText(), "xabc");
    run("select-all");
    run("edit-copy");
    EXPECT_EQ(Clip(), "xabc");
    run("edit-delete");
    EXPECT_EQ(memo->toPlainText(), "");
    run("edit-paste");
    run("edit-paste");
    EXPECT_EQ(memo->toPlainText(), "xabcxabc");
    run("edit-undo");
    EXPECT_EQ(memo->toPlainText(), "xabc");
    run("edit-redo");
    EXPECT_EQ(memo->toPlainText(), "xabcxabc");
}

} // namespace
