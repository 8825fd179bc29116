// Tab and Shift+Tab pressed on each of the editor's windows: the design's stops, and no
// text box takes a tab.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include "StartFixture.h"
#include "editor/forms/CodeMemo.h"
#include "tests/support/TabWalk.h"

using namespace orvan;

TEST_F(EditorWindows, TabAndShiftTabFollowTheDesignInEveryWindow) {
    // The log and output windows each hold one text box: Tab stays on it and types nothing.
    LoadingFrm->LogRich->setPlainText("log");
    OutputFrm->CodeMemo->setPlainText("CreateObject pos=0;0 dir=0 type=x ");
    const struct {
        QWidget* window;
        QWidget* box;
    } boxes[] = {{LoadingFrm, LoadingFrm->LogRich}, {OutputFrm, OutputFrm->CodeMemo}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.window->objectName().toStdString());
        ASSERT_TRUE(tabwalk::Activate(b.window));
        const std::vector<QString> alone(2, b.box->objectName());
        EXPECT_EQ(tabwalk::Walk(b.window, b.box, 2, false), alone);
        EXPECT_EQ(tabwalk::Walk(b.window, b.box, 2, true), alone);
        b.window->hide();
    }
    EXPECT_EQ(LoadingFrm->LogRich->toPlainText(), "log");
    EXPECT_EQ(OutputFrm->CodeMemo->toPlainText(), "CreateObject pos=0;0 dir=0 type=x ");

    // The about window has no stop.
    ASSERT_TRUE(tabwalk::Activate(AboutFrm));
    for (bool backwards : {false, true}) {
        tabwalk::Press(AboutFrm, backwards);
        EXPECT_FALSE(AboutFrm->isAncestorOf(QApplication::focusWidget()))
            << tabwalk::FocusName().toStdString();
    }
    AboutFrm->hide();

    // The editor window with the properties panel enabled (something selected): the tree,
    // the panel's edits, then the grid, which keeps Tab for its cells; backwards from the
    // tree round to the button, the list and into the grid.
    ASSERT_TRUE(tabwalk::Activate(MainFrm));
    MainFrm->PropertiesPanel->setEnabled(true);
    const std::vector<QString> forward = {"PosEdt", "DirEdt", "CatEdt", "ObjectProperties",
                                          "ObjectProperties"};
    EXPECT_EQ(tabwalk::Walk(MainFrm, MainFrm->ItemSelector, 5, false), forward);
    const std::vector<QString> backward = {"PropsConfirmBtn", "OptPropsLst", "ObjectProperties",
                                           "ObjectProperties"};
    EXPECT_EQ(tabwalk::Walk(MainFrm, MainFrm->ItemSelector, 4, true), backward);
    EXPECT_EQ(tabwalk::Walk(MainFrm, MainFrm->OptPropsLst, 2, false),
              (std::vector<QString>{"PropsConfirmBtn", "ItemSelector"}));
    // Nothing selected: the panel is disabled and the tree is the only stop.
    MainFrm->PropertiesPanel->setEnabled(false);
    EXPECT_EQ(tabwalk::Walk(MainFrm, MainFrm->ItemSelector, 2, false),
              std::vector<QString>(2, "ItemSelector"));
    EXPECT_EQ(tabwalk::Walk(MainFrm, MainFrm->ItemSelector, 2, true),
              std::vector<QString>(2, "ItemSelector"));
}
