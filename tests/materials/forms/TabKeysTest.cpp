// Tab and Shift+Tab pressed on the window: the design's order, through the read-only memo.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include "materials/forms/Unit1.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/TabWalk.h"
#include "tests/support/ScriptedDialogs.h"

TEST(MaterialsTabKeys, TabAndShiftTabFollowTheDesign) {
    vcl::ScriptedDialogs dialogs;
    sarnoth::TForm1 form;
    ASSERT_TRUE(tabwalk::Activate(&form));
    const std::vector<QString> ring = {"FileNameEdt", "Id1Edt",   "Id2Edt",   "Hard1Edt",
                                       "Hard2Edt",    "Real1Edt", "Real2Edt", "Button1",
                                       "CodeMemo",    "Hard3Edt", "Button2"};
    QWidget* first = form.findChild<QWidget*>("FileNameEdt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tabwalk::Walk(&form, first, 11, false), tabwalk::Forward(ring));
    EXPECT_EQ(tabwalk::Walk(&form, first, 11, true), tabwalk::Backward(ring));
    // After a generation the memo holds the focus with all selected; Tab moves on and
    // leaves the lines as they are.
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    auto* memo = form.findChild<QPlainTextEdit*>("CodeMemo");
    const QString lines = memo->toPlainText();
    ASSERT_EQ(tabwalk::FocusName(), "CodeMemo");
    tabwalk::Press(&form, false);
    EXPECT_EQ(tabwalk::FocusName(), "Hard3Edt");
    EXPECT_EQ(memo->toPlainText(), lines);
}
