/*
 * Drives the materials window with mouse clicks and reads back its widgets, the memo and the
 * clipboard. The fixture builds one window per case inside a temporary folder that it makes
 * current, so the values.ini written by WriteValues is the file the window reads, and it restores
 * the previous folder afterwards. Generate and Copy click Button1 and Button2, and ScriptedDialogs
 * records the message boxes so cases can count them and read their text. The cases check the
 * designed texts, geometry and tab order, the generated lines, the CR LF clipboard text, and what
 * happens when putting text on the clipboard throws.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "materials/forms/Unit1.h"
#include "platform/Exceptions.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/FormChecks.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

using sarnoth::TForm1;

namespace {

// Runs each case in an empty working folder, where the program looks for values.ini.
class MaterialsForm : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before switching so that TearDown can return to it and the temporary folder does
        // not stay current once the case ends.
        saved = QDir::currentPath();
        // Asserting in SetUp ends the case if the folder cannot be made or entered, so no case
        // reads a values.ini from some other folder.
        ASSERT_TRUE(dir.IsValid());
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.Path())));
        form.show();
    }
    void TearDown() override { QDir::setCurrent(saved); }
    void WriteValues(const char* content) {
        testfiles::WriteBytes(dir.Path("values.ini"), content);
    }
    void Generate() { QTest::mouseClick(form.Button1, Qt::LeftButton); }
    void Copy() { QTest::mouseClick(form.Button2, Qt::LeftButton); }
    QStringList MemoLines() const { return form.CodeMemo->toPlainText().split('\n'); }

    QString saved;
    testfiles::TempDir dir;
    // Declared before form, so by language rules it is built before the window and destroyed after
    // it.
    vcl::ScriptedDialogs dialogs;
    TForm1 form;
};

} // namespace

TEST_F(MaterialsForm, DesignTextsPlacesAndMemo) {
    EXPECT_EQ(form.windowTitle(), "Talmerin dla Vorbane");
    formchecks::ExpectEdits(form, {
                                      {"FileNameEdt", "%user%\\...", {40, 16, 137, 21}},
                                      {"Id1Edt", "1", {64, 48, 49, 21}},
                                      {"Id2Edt", "2", {136, 48, 49, 21}},
                                      {"Hard1Edt", "0.5", {64, 120, 49, 21}},
                                      {"Hard2Edt", "0.3", {136, 120, 49, 21}},
                                      {"Real1Edt", "1", {64, 80, 49, 21}},
                                      {"Real2Edt", "2", {136, 80, 49, 21}},
                                      {"Hard3Edt", "0.4", {96, 152, 49, 21}},
                                  });
    // A fatal failure inside the helper only returns from the helper, so this check ends the case
    // as well.
    if (HasFatalFailure()) return;
    // The literal "%user%\\..." is 10 characters: six, then one backslash, then three dots, so the
    // edit holds a single backslash.
    EXPECT_EQ(form.FileNameEdt->text().size(), 10);
    auto* b1 = form.findChild<QPushButton*>("Button1");
    auto* b2 = form.findChild<QPushButton*>("Button2");
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b1->text(), "Wygeneruj kod");
    EXPECT_EQ(b1->geometry(), QRect(8, 208, 177, 25));
    EXPECT_EQ(b2->text(), "Kopiuj do schowka");
    EXPECT_EQ(b2->geometry(), QRect(200, 208, 121, 25));
    QStringList labels;
    for (QLabel* l : form.findChildren<QLabel*>()) labels << l->text();
    // Sorted so the comparison does not depend on the order in which findChildren returns the
    // labels.
    labels.sort();
    EXPECT_EQ(labels, QStringList({"ID:", "Plik:", "Przejsciowa:", "Real ID:", "Twardosc:"}));

    auto* memo = form.findChild<QPlainTextEdit*>("CodeMemo");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(8, 240, 441, 209));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QFontMetrics metrics(memo->font()); // QFontInfo misreports some mono fonts
    // Equal advances for a narrow letter and a wide letter show that the memo font is fixed width.
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
    EXPECT_TRUE(memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(MaterialsForm, TabOrder) {
    const std::vector<QString> expected = {"FileNameEdt", "Id1Edt",   "Id2Edt",   "Hard1Edt",
                                           "Hard2Edt",    "Real1Edt", "Real2Edt", "Button1",
                                           "CodeMemo",    "Hard3Edt", "Button2"};
    EXPECT_EQ(formchecks::TabChain(&form), expected);
}

TEST_F(MaterialsForm, TwoClicksLeaveSixteenSelectedLines) {
    Generate();
    // After the second click there are still 16 lines, so each generation replaces the memo text
    // instead of appending to it.
    Generate();
    const QStringList lines = MemoLines();
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0],
              "TerrainMaterial id=1 image=\"%user%\\...\" u=0.0 v=0.0 "
              "up=1 down=1 left=1 right=1 hard=0.5");
    // Equal sizes mean the whole memo text is selected after generation.
    EXPECT_EQ(form.CodeMemo->textCursor().selectedText().size(),
              form.CodeMemo->toPlainText().size());
    EXPECT_EQ(form.focusWidget(), form.CodeMemo);
    EXPECT_EQ(dialogs.Count("message"), 0u);
}

TEST_F(MaterialsForm, ValuesIniInTheWorkingFolderIsReadAtEveryClick) {
    form.Real2Edt->setText("7");
    WriteValues("[val_1_2]\nleft=2\n");
    Generate();
    EXPECT_EQ(MemoLines()[6].toStdString(),
              "TerrainMaterial      image=\"%user%\\...\" "
              "u=0.50 v=0.25 up=1 down=1 left=7 right=1 hard=0.4");
    // The file is rewritten between clicks, so the changed output shows it is read again at each
    // click and not kept from the first one.
    WriteValues("[val_1_2]\nleft=1\n");
    Generate();
    EXPECT_TRUE(MemoLines()[6].contains(" left=1 "));
}

TEST_F(MaterialsForm, CopyPutsEveryLineWithCrLfPolishIntact) {
    form.FileNameEdt->setText(QString::fromUtf8("tekstury\\żółta_ziemia.tga"));
    Generate();
    Copy();
    const QString clip = QGuiApplication::clipboard()->text();
    // There are 16 lines, and each one is followed by CR LF, the last one included.
    EXPECT_EQ(clip.count("\r\n"), 16);
    EXPECT_TRUE(clip.endsWith("hard=0.3\r\n"));
    EXPECT_TRUE(clip.contains(QString::fromUtf8("image=\"tekstury\\żółta_ziemia.tga\"")));
    // The clipboard holds the memo text with each newline turned into CR LF, plus one more CR LF
    // at the end.
    EXPECT_EQ(clip, form.CodeMemo->toPlainText().replace("\n", "\r\n") + "\r\n");
    EXPECT_EQ(form.CodeMemo->textCursor().selectedText().size(),
              form.CodeMemo->toPlainText().size());
}

TEST_F(MaterialsForm, CopyKeepsEveryCharacterOfTheEdits) {
    // A non-breaking space (0xA0 in code page 1250) must not turn into a plain blank.
    const QString path = QString::fromUtf8("a\u00A0b\u2028c");
    // path holds a non-breaking space and a line separator character between plain letters.
    form.FileNameEdt->setText(path);
    Generate();
    Copy();
    // Compared with what the edit holds after setText, not with the literal path.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("image=\"" +
                                                              form.FileNameEdt->text() + "\""));
    // Still 16: the line separator inside the file name adds no line break to the copied text.
    EXPECT_EQ(QGuiApplication::clipboard()->text().count("\r\n"), 16);
}

TEST_F(MaterialsForm, CopyBeforeGenerationEmptiesTheClipboard) {
    QGuiApplication::clipboard()->setText("poprzedni tekst");
    Copy();
    // Before any generation the memo is empty, so Copy replaces the earlier clipboard text with
    // empty text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(dialogs.Count("message"), 0u);
}

TEST_F(MaterialsForm, BusyClipboardShowsTheStandardError) {
    // Swaps in a clipboard writer that throws, as a busy clipboard would.
    form.PutOnClipboard = [](const QString&) {
        throw vcl::EClipboardException("Cannot open clipboard");
    };
    Generate();
    const QString before = form.CodeMemo->toPlainText();
    Copy();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_NE(dialogs.Calls[0].Text.find("Cannot open clipboard"), std::string::npos);
    // The failed copy leaves the memo lines as they were.
    EXPECT_EQ(form.CodeMemo->toPlainText(), before);
}
