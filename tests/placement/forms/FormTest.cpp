/*
 * Drives the placement window by filling its edits, clicking Button1, and reading the memo lines
 * and the recorded message boxes. The fixture shows a window and fixes its generator seed at 1000,
 * so the generated objects are the same in every run. Cases compare exact lines and the tab chain,
 * and check what the window leaves untouched, memo text and seed, when an input is refused. Two
 * cases push the count past what can be held, one of them under an address-space cap applied by a
 * helper.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "placement/forms/Unit1.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/AddressLimit.h"
#include "tests/support/FormChecks.h"
#include "tests/support/TabWalk.h"
#include "tests/support/ScriptedDialogs.h"

using zetmor::TForm1;

namespace {

// Splitting on '\n' gives one entry per memo line: two header lines, then one line per object.
QStringList MemoLines(const TForm1& form) { return form.CodeMemo->toPlainText().split('\n'); }

class PlacementForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        // Set after construction and replacing the seed the window picked, so the expected lines
        // below hold.
        form.Random.Seed = 1000;
    }
    void Press() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    vcl::ScriptedDialogs dialogs;
    TForm1 form;
};

} // namespace

TEST_F(PlacementForm, DesignTextsAndPlaces) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Scattermun dla Vorbane");
    formchecks::ExpectEdits(form, {
                                      {"CatEdt", "TitaniumOre", {64, 16, 121, 21}},
                                      {"XFromEdt", "-350", {40, 56, 57, 21}},
                                      {"XToEdt", "350", {128, 56, 57, 21}},
                                      {"YFromEdt", "-350", {40, 88, 57, 21}},
                                      {"YToEdt", "350", {128, 88, 57, 21}},
                                      {"CountEdt", "20", {48, 120, 81, 21}},
                                      {"ParamEdt", "ParamEdt", {128, 240, 345, 21}},
                                  });
    // Ends the case if ExpectEdits failed fatally inside the helper.
    if (HasFatalFailure()) return;
    struct Label {
        const char* name;
        const char* text;
        QPoint at;
    };
    const Label labels[] = {{"Label1", "Kategoria:", {8, 16}},
                            {"Label2", "X Od:", {8, 56}},
                            {"Label3", "do:", {104, 56}},
                            {"Label4", "Y Od:", {8, 88}},
                            {"Label5", "do:", {104, 88}},
                            {"Label6", "Ilosc:", {8, 120}},
                            {"Label7", "Dodatkowe parametry:", {8, 240}}};
    for (const Label& l : labels) {
        auto* label = form.findChild<QLabel*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->pos(), l.at) << l.name;
    }
    auto* button = form.findChild<QPushButton*>("Button1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Generuj!");
    EXPECT_EQ(button->geometry(), QRect(24, 160, 75, 25));

    auto* memo = form.findChild<QPlainTextEdit*>("CodeMemo");
    ASSERT_NE(memo, nullptr);
    // Before any press the memo holds its design text and stays editable.
    EXPECT_EQ(memo->toPlainText(), "CodeMemo");
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->geometry(), QRect(216, 16, 289, 201));
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QFontMetrics metrics(memo->font()); // QFontInfo misreports some mono fonts
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
    EXPECT_EQ(memo->font().pixelSize(), 11);
}

TEST_F(PlacementForm, TabOrder) {
    const std::vector<QString> expected = {"CatEdt",  "XFromEdt", "XToEdt",   "YFromEdt", "YToEdt",
                                           "Button1", "CountEdt", "CodeMemo", "ParamEdt"};
    EXPECT_EQ(formchecks::TabChain(&form), expected);
}

TEST_F(PlacementForm, TabAndShiftTabFollowTheDesignThroughTheMemo) {
    ASSERT_TRUE(tabwalk::Activate(&form));
    const std::vector<QString> ring = {"CatEdt",  "XFromEdt", "XToEdt",   "YFromEdt", "YToEdt",
                                       "Button1", "CountEdt", "CodeMemo", "ParamEdt"};
    EXPECT_EQ(tabwalk::Walk(&form, form.CatEdt, 9, false), tabwalk::Forward(ring));
    EXPECT_EQ(tabwalk::Walk(&form, form.CatEdt, 9, true), tabwalk::Backward(ring));
    // Tab moves the focus off the editable memo instead of typing a tab into it, so the memo text
    // is unchanged.
    EXPECT_EQ(form.CodeMemo->toPlainText(), "CodeMemo"); // no tab typed on the way
}

TEST_F(PlacementForm, TabOnTheSelectedLinesKeepsThemAndMovesOn) {
    ASSERT_TRUE(tabwalk::Activate(&form));
    form.CountEdt->setText("3");
    Press();
    const QString lines = form.CodeMemo->toPlainText();
    form.CodeMemo->setFocus();
    // Ctrl+A selects all. A tab typed now would replace the selection, so unchanged text after Tab
    // shows the key only moves the focus.
    QTest::keyClick(form.windowHandle(), Qt::Key_A, Qt::ControlModifier); // select all to copy
    ASSERT_EQ(form.CodeMemo->textCursor().selectedText().size(), lines.size());
    tabwalk::Press(&form, false);
    EXPECT_EQ(tabwalk::FocusName(), "ParamEdt");
    EXPECT_EQ(form.CodeMemo->toPlainText(), lines);
    form.CodeMemo->setFocus();
    // Shift+Tab from the memo goes back to CountEdt, the widget before it in the ring.
    tabwalk::Press(&form, true);
    EXPECT_EQ(tabwalk::FocusName(), "CountEdt");
    EXPECT_EQ(form.CodeMemo->toPlainText(), lines);
}

// More lines than a text document can count: refused before the memo is touched.
TEST_F(PlacementForm, HugeCountEndsWithOutOfMemoryAndKeepsTheMemo) {
    form.CodeMemo->setPlainText("user text");
    form.CountEdt->setText("2000000000");
    Press();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_EQ(dialogs.Calls[0].Text, "Out of memory.");
    EXPECT_EQ(dialogs.Calls[0].Icon, vcl::TMsgIcon::Error);
    EXPECT_EQ(form.CodeMemo->toPlainText(), "user text");
    // The seed is still 1000, so nothing was drawn before the refusal.
    EXPECT_EQ(form.Random.Seed, 1000u);
}

// A count the document could count but the process cannot hold under its limit.
TEST_F(PlacementForm, CountBeyondTheAddressSpaceEndsWithOutOfMemory) {
    // The address cap cannot be applied in sanitizer builds, so the case is skipped there.
    if (!addresslimit::kAvailable) GTEST_SKIP() << "sanitizer build";
    // Runs the body with the address space capped at 2^30 bytes. Each nonzero return value names
    // the check that failed, and 0 means all of them passed.
    const int code = addresslimit::RunCapped(size_t(1) << 30, [this] {
        form.CodeMemo->setPlainText("user text");
        form.CountEdt->setText("20000000");
        Press();
        if (dialogs.Count("message") != 1) return 2;
        if (dialogs.Calls[0].Text != "Out of memory.") return 3;
        if (form.CodeMemo->toPlainText() != "user text") return 4;
        // Still working: a count that fits is written.
        form.CountEdt->setText("2");
        Press();
        // 4 lines: the two header lines and two objects.
        return MemoLines(form).size() == 4 ? 0 : 5;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(PlacementForm, PressWritesHeaderAndObjectsFromTheSeed) {
    form.CountEdt->setText("3");
    Press();
    // Each object line has pos as X;Y integers within the bounds, dir with one decimal, type from
    // CatEdt, then ParamEdt's text, which here is its design text.
    const QStringList expected = {
        "// Generated by Scattermun dla Vorbane by Quimbel",
        "// X=-350..350  Y=-350..350  Count=3",
        "CreateObject pos=-85;139 dir=0.7 type=TitaniumOre ParamEdt",
        "CreateObject pos=30;-346 dir=1.4 type=TitaniumOre ParamEdt",
        "CreateObject pos=-54;73 dir=1.6 type=TitaniumOre ParamEdt",
    };
    EXPECT_EQ(MemoLines(form), expected);
    EXPECT_EQ(dialogs.Count("message"), 0u);
}

TEST_F(PlacementForm, EmptyParametersLeaveTheTrailingBlank) {
    form.CountEdt->setText("2");
    form.ParamEdt->clear();
    form.CatEdt->setText("Rock");
    Press();
    const QStringList lines = MemoLines(form);
    ASSERT_EQ(lines.size(), 4);
    // The blank after type=Rock stays even when ParamEdt is empty.
    for (int i = 2; i < 4; ++i)
        EXPECT_TRUE(lines[i].endsWith(" type=Rock ")) << lines[i].toStdString();
}

TEST_F(PlacementForm, BadBoundShowsTheErrorBoxAndKeepsTheMemo) {
    form.CodeMemo->setPlainText("user text");
    form.YToEdt->setText("3S0");
    Press();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    // The S in '3S0' makes the bound unparsable, and the message quotes the text as typed.
    EXPECT_NE(dialogs.Calls[0].Text.find("'3S0' is not a valid integer value"), std::string::npos)
        << dialogs.Calls[0].Text;
    EXPECT_EQ(form.CodeMemo->toPlainText(), "user text");
    // Memo and seed are untouched, so the bounds are checked before anything is drawn or written.
    EXPECT_EQ(form.Random.Seed, 1000u);
}

TEST_F(PlacementForm, BadCountLeavesTheHeader) {
    form.CountEdt->setText("dwadziescia");
    Press();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    const QStringList expected = {"// Generated by Scattermun dla Vorbane by Quimbel",
                                  "// X=-350..350  Y=-350..350  Count=dwadziescia"};
    // The header is already in the memo when the count fails, so it shows the raw text and no
    // object line follows it.
    EXPECT_EQ(MemoLines(form), expected);
}

TEST_F(PlacementForm, SecondPressContinuesTheSequence) {
    form.CountEdt->setText("1");
    Press();
    const QString first = MemoLines(form).last();
    Press();
    const QStringList lines = MemoLines(form);
    // The memo is replaced, not extended: two header lines and one object.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(first, "CreateObject pos=-85;139 dir=0.7 type=TitaniumOre ParamEdt");
    // The second press's single object equals the second object of the three-object run, so the
    // seed carries on from the first press.
    EXPECT_EQ(lines[2], "CreateObject pos=30;-346 dir=1.4 type=TitaniumOre ParamEdt");
}

TEST(PlacementFormSeed, EachWindowSeedsFromTheCounter) {
    TForm1 a;
    TForm1 b;
    // Two windows built one after the other start with different seeds.
    EXPECT_NE(a.Random.Seed, b.Random.Seed);
}
