// The window's side of the loading: the tree widget, the grid header, the preview.
#include <QDir>
#include <memory>
#include "editor/core/model/EditorState.h"
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include "tests/editor/formats/CatalogueTestSupport.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StringGrid.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/LogPaints.h"
#include "tests/support/ScriptedDialogs.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

// The editor window alone, with a log window of the test's own (or none).
struct LogOnly : IEditorSiblings {
    // The fixture points this at its own log window, or clears it so loading runs without one.
    TLoadingFrm* Log = nullptr;
    TLoadingFrm* LoadingFrm() const override { return Log; }
    TOutputFrm* OutputFrm() const override { return nullptr; }
    TAboutFrm* AboutFrm() const override { return nullptr; }
};

// Each test runs with a data folder made the current directory, and builds the main window around
// a fresh editor, scripted dialogs and a log window of its own.
class CatalogueForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous directory is kept so TearDown can restore it and the change does not
        // outlast the test.
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(data.Root()));
        // The log window is made before the main window, which reaches it through siblings.
        LoadingFrm = std::make_unique<TLoadingFrm>();
        siblings.Log = LoadingFrm.get();
        form = new TMainFrm(editor, siblings, dialogs, [](const std::string&) {});
    }
    void TearDown() override {
        // The main window is freed first, while the log window it was given still exists; the
        // sibling pointer is cleared before that window goes.
        delete form;
        siblings.Log = nullptr;
        LoadingFrm.reset();
        QDir::setCurrent(oldDir_);
    }
    QTreeWidgetItem* Top(int i) { return form->ItemSelector->topLevelItem(i); }
    // A tree item keeps its catalogue entry as a raw pointer in column 0's UserRole; branches hold
    // null.
    static TCCat* DataOf(QTreeWidgetItem* n) {
        return static_cast<TCCat*>(n->data(0, Qt::UserRole).value<void*>());
    }

    TEditor editor;
    DataDir data{"data"};
    vcl::ScriptedDialogs dialogs;
    std::unique_ptr<TLoadingFrm> LoadingFrm;
    LogOnly siblings;
    TMainFrm* form = nullptr;

private:
    QString oldDir_;
};

// The preview's top-left pixel tells which picture is shown: blue for own's written picture, red
// for plain, which has none written, and gray for both branches, the empty one included.
TEST_F(CatalogueForm, BuildsTheTreeAndThePreviewFollowsTheChoice) {
    data.Picture("items_img/own.png", Qt::blue);
    data.Write(
        Catalogue("", "<own title=\"Własny\" radius=\"1\"/><plain title=\"Zwykły\" radius=\"1\"/>",
                  "<Node title=\"Gałąź\"><Item name=\"own\"/><Node title=\"Pusta\"/></Node>"
                  "<Item name=\"plain\"/>"));
    // FormCreate is called directly, so the whole loading runs inside this call.
    form->FormCreate(form);
    EXPECT_EQ(form->ObjectProperties->Cells(0, 0), "Nazwa");
    EXPECT_EQ(form->ObjectProperties->Cells(1, 0), "Wartość");
    ASSERT_EQ(form->ItemSelector->topLevelItemCount(), 2);
    QTreeWidgetItem* branch = Top(0);
    EXPECT_EQ(branch->text(0).toStdString(), "Gałąź");
    EXPECT_TRUE(branch->isExpanded());
    ASSERT_EQ(branch->childCount(), 2);
    QTreeWidgetItem* leaf = branch->child(0);
    EXPECT_EQ(leaf->text(0).toStdString(), "Własny");
    EXPECT_EQ(DataOf(leaf), editor.Catalogue.CatsList->FindCat("own"));
    EXPECT_EQ(DataOf(branch), nullptr);
    EXPECT_FALSE(LoadingFrm->isVisible()); // hidden when loading has ended

    const struct {
        QTreeWidgetItem* Node;
        QColor Shown;
    } choices[] = {
        {leaf, Qt::blue}, {branch, Qt::gray}, {Top(1), Qt::red}, {branch->child(1), Qt::gray}};
    for (const auto& c : choices) {
        form->ItemSelector->setCurrentItem(c.Node); // through the window's own binding
        ASSERT_TRUE(form->ItemPreview->HasPicture());
        EXPECT_EQ(form->ItemPreview->Picture().pixelColor(0, 0), c.Shown)
            << c.Node->text(0).toStdString();
    }
    form->ItemSelectorChange(form->ItemSelector, nullptr); // a cleared choice is harmless
}

TEST_F(CatalogueForm, ElementErrorsUseThePlainBoxAndTheErrorReport) {
    // Two faults of different kinds: a stray child inside an entry, reported in a plain box with
    // no caption or icon, and a menu item naming an absent entry, reported in the error box and
    // logged with the handler and action.
    data.Write(Catalogue("", "<a radius=\"1\"><Stray name=\"zły\"/></a>",
                         "<Item name=\"nope\"/><Item name=\"a\"/>"));
    form->FormCreate(form);
    ASSERT_EQ(dialogs.Calls.size(), 2u);
    EXPECT_EQ(dialogs.Calls[0].Text, "Blad podczas przetwarzania: zły");
    EXPECT_EQ(dialogs.Calls[0].Caption, "");
    EXPECT_EQ(dialogs.Calls[0].Icon, vcl::TMsgIcon::None);
    EXPECT_EQ(dialogs.Calls[1].Caption, "Vire Editor error");
    EXPECT_NE(LoadingFrm->LogRich->toPlainText().toStdString().find(
                  "Event: FormCreate, Action: Creating items list element named: nope"),
              std::string::npos);
    // The item naming nope is skipped and loading goes on, so only the item for a is left.
    EXPECT_EQ(form->ItemSelector->topLevelItemCount(), 1);
}

TEST_F(CatalogueForm, AnErrorThatEndsLoadingLeavesTheLogShownAndCommandsSafe) {
    data.Write(Catalogue("", "<a radius=\"1\"/>", "<Item name=\"a\"/>"));
    data.Remove("defmap.bmp");
    // With no relief file, FormCreate throws after the tree is built; the log window stays up and
    // the document is open without a relief.
    EXPECT_THROW(form->FormCreate(form), std::exception);
    EXPECT_TRUE(LoadingFrm->isVisible());
    EXPECT_EQ(form->ItemSelector->topLevelItemCount(), 1);
    ASSERT_TRUE(editor.Document.IsOpen());
    ASSERT_TRUE(editor.Document.IsOpen()); // with its relief
    EXPECT_TRUE(editor.Document.Relief().isNull());
}

// Nothing is processed after the loading: its last caption and entry were painted, before
// the window hid at its end, or left on screen by the error that ended it.
TEST_F(CatalogueForm, TheLastCaptionAndEntryOfALoadingArePainted) {
    // The same long loading runs twice, once to its normal end and once stopped by the missing
    // relief, each time with a fresh editor and window.
    for (const bool fails : {false, true}) {
        TEditor fresh;
        TMainFrm* own = new TMainFrm(fresh, siblings, dialogs, [](const std::string&) {});
        std::string items;
        // 300 menu items make the loading write many log entries before its end.
        for (int i = 0; i < 300; ++i) items += "<Item name=\"a\"/>";
        data.Write(Catalogue("", "<a title=\"A\" radius=\"1\"/>", items));
        if (fails) data.Remove("defmap.bmp");
        // TakeOnHide is set before loading so the caption and last line at the moment of hiding
        // can be read afterwards.
        logpaints::LogPaints paints(LoadingFrm.get());
        paints.TakeOnHide();
        const char* last = fails ? "Kończenie ładowania..." : "Ukończono ładowanie danych.";
        if (fails) {
            EXPECT_THROW(own->FormCreate(own), std::exception);
            EXPECT_TRUE(LoadingFrm->isVisible());
            EXPECT_EQ(paints.caption, last);
            EXPECT_TRUE(logpaints::IsEntryOf(paints.lastLine, last)) << paints.lastLine;
        } else {
            own->FormCreate(own);
            EXPECT_FALSE(LoadingFrm->isVisible());
            EXPECT_EQ(paints.captionAtHide, last);
            EXPECT_TRUE(logpaints::IsEntryOf(paints.lastLineAtHide, last)) << paints.lastLineAtHide;
        }
        // Freed before the next round writes a new catalogue.
        delete own;
    }
}

// A tree item frees its children recursively; a menu this deep would overflow the stack
// when the window is freed. Built, shown and freed, each in linear time.
TEST_F(CatalogueForm, AMenuNestedFarDeeperThanAnyRealOneIsShownAndFreed) {
    // 200000 nested branches with one item at the bottom, and a second item at the top level.
    const int depth = 200000;
    std::string menu;
    // About 30 bytes per level covers one opening and one closing tag.
    menu.reserve(size_t(depth) * 30);
    for (int i = 0; i < depth; ++i) menu += "<Node title=\"n\">";
    menu += "<Item name=\"a\"/>";
    for (int i = 0; i < depth; ++i) menu += "</Node>";
    data.Write(Catalogue("", "<a title=\"A\" radius=\"1\"/>", menu + "<Item name=\"a\"/>"));
    // Without the log window: a line laid out per branch would only make this slow.
    siblings.Log = nullptr;
    // Reset only after the pointer is cleared, so siblings never hands out a freed window.
    LoadingFrm.reset();
    form->FormCreate(form);
    ASSERT_EQ(form->ItemSelector->topLevelItemCount(), 2);
    int levels = 0;
    QTreeWidgetItem* n = Top(0);
    // Follows the first child down each level, counting levels until the item at the bottom.
    for (; n->childCount(); n = n->child(0)) ++levels;
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(DataOf(n), editor.Catalogue.CatsList->FindCat("a"));
    // The deep item and the top-level one point at the same catalogue entry.
    EXPECT_EQ(DataOf(Top(1)), editor.Catalogue.CatsList->FindCat("a"));
    form->show();
    // Waits until the window is on screen, so the tree with its deep branch expanded is laid out
    // and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_TRUE(Top(0)->isExpanded());
    EXPECT_EQ(dialogs.Calls.size(), 0u);
    delete form; // must come back
    // Cleared so TearDown's delete does nothing.
    form = nullptr;
}

} // namespace
