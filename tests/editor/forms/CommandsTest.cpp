/*
 * Drives the editor window's menu commands through the EditorWindows fixture and checks what each
 * leaves behind. Zakocz1 hides the window and releases the document, its relief and its selection,
 * and closing with nothing loaded is accepted. Restartprogramu1 passes HostExecutable() to the
 * fixture's replaceable start function and hides the window even when that function throws.
 * Oprogramie1 reads data/developer_logo.jpg from the working folder on every trigger; AboutCommand
 * points the working folder at a temp dir for this and restores it afterwards.
 */
#include <QAction>
#include "editor/core/model/EditorState.h"
#include <QDir>
#include "StartFixture.h"
#include "editor/core/process/HostProcess.h"
#include "platform/gui/PictureBox.h"
#include "tests/support/TestFiles.h"

using namespace orvan;

namespace {

using Commands = EditorWindows;

// The document is opened and given a selected object and a 4x4 relief first, so each check below
// proves something was released rather than never set.
TEST_F(Commands, ClosingTheEditorFreesTheDocument) {
    editor.Document.Open();
    editor.Document.Select(&editor.Document.Append());
    editor.Document.SetRelief(QImage(4, 4, QImage::Format_RGB32));
    MainFrm->show();
    MainFrm->Zakocz1->trigger();
    EXPECT_FALSE(MainFrm->isVisible());
    EXPECT_FALSE(editor.Document.IsOpen());
    EXPECT_TRUE(editor.Document.Relief().isNull());
    EXPECT_EQ(editor.Document.Selected(), nullptr);
}

TEST_F(Commands, ClosingWithNothingLoadedIsFine) {
    MainFrm->show();
    // True means the close was accepted even though no document was ever opened.
    EXPECT_TRUE(MainFrm->close());
    EXPECT_FALSE(editor.Document.IsOpen());
}

TEST_F(Commands, RestartStartsTheHostAgainThenCloses) {
    std::vector<std::string> started;
    // Replaces the host starter so nothing is launched and each requested path is recorded.
    start = [&](const std::string& p) { started.push_back(p); };
    MainFrm->show();
    MainFrm->Restartprogramu1->trigger();
    // Exactly one start, with the host executable's path.
    EXPECT_EQ(started, std::vector<std::string>{HostExecutable()});
    EXPECT_FALSE(MainFrm->isVisible());

    // A failing start still ends the run.
    start = [](const std::string&) { throw std::runtime_error("no"); };
    // Shown again because the first restart hid it.
    MainFrm->show();
    MainFrm->Restartprogramu1->trigger();
    EXPECT_FALSE(MainFrm->isVisible());
    start = nullptr;
}

class AboutCommand : public EditorWindows {
protected:
    void SetUp() override {
        EditorWindows::SetUp();
        // Saved before the working folder changes; TearDown restores it before the base TearDown
        // runs.
        saved = QDir::currentPath();
        ASSERT_TRUE(tmp.IsValid());
        // An empty data folder, so the logo exists only after WriteLogo writes it.
        QDir(QString::fromStdString(tmp.Path())).mkdir("data");
        QDir::setCurrent(QString::fromStdString(tmp.Path()));
    }
    void TearDown() override {
        QDir::setCurrent(saved);
        EditorWindows::TearDown();
    }
    void WriteLogo(QColor c) {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(c);
        // JPG is lossy, so the black check below uses a grey threshold rather than exact colours.
        ASSERT_TRUE(img.save(QString::fromStdString(tmp.Path("data/developer_logo.jpg")), "JPG"));
    }
    testfiles::TempDir tmp;
    QString saved;
};

TEST_F(AboutCommand, ReadsTheLogoEveryTime) {
    WriteLogo(Qt::white);
    MainFrm->Oprogramie1->trigger();
    EXPECT_TRUE(AboutFrm->isVisible());
    EXPECT_EQ(AboutFrm->Image1->Picture().size(), QSize(20, 10));
    WriteLogo(Qt::black);
    MainFrm->Oprogramie1->trigger();
    // If the first picture were kept, this pixel would still be white (grey 255); below 40 shows
    // the black logo was read again.
    EXPECT_LT(qGray(AboutFrm->Image1->Picture().pixel(5, 5)), 40);
    EXPECT_EQ(dialogs.Calls.size(), 0u);
}

TEST_F(AboutCommand, MissingLogoGivesTheErrorBoxAndNoWindow) {
    MainFrm->Oprogramie1->trigger();
    EXPECT_FALSE(AboutFrm->isVisible());
    ASSERT_EQ(dialogs.Count("message"), 1u);
    // The error text names the missing file.
    EXPECT_NE(dialogs.Calls.back().Text.find("developer_logo.jpg"), std::string::npos);
    EXPECT_EQ(dialogs.Calls.back().Icon, vcl::TMsgIcon::Error);
}

} // namespace
