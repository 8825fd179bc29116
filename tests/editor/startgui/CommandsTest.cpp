/*
 * Drives menu actions of the main window through the EditorWindows fixture. Closing frees the
 * loaded document, and closing with nothing loaded also succeeds. Restart hands the host
 * executable to the program starter and closes the window even when starting fails. The about
 * command loads the logo from the data directory on every call, and shows an error box instead of
 * the window when the logo is missing.
 */
#include <QAction>
#include "tests/support/FreshEditor.h"
#include "editor/core/model/EditorState.h"
#include <QDir>
#include <QTemporaryDir>
#include "StartFixture.h"
#include "editor/core/process/HostProcess.h"
#include "platform/gui/PictureBox.h"

namespace {

using Commands = EditorWindows;

TEST_F(Commands, ClosingTheEditorFreesTheDocument) {
    // Sets up a document with one selected object and a relief image, so closing has something to
    // free.
    CurrentEditor().Document.Objects = std::make_unique<TObjectList>();
    CurrentEditor().Document.Objects->push_back(std::make_unique<TCObject>());
    CurrentEditor().Document.Selected = CurrentEditor().Document.Objects->back().get();
    CurrentEditor().Document.Relief = std::make_unique<QImage>(4, 4, QImage::Format_RGB32);
    MainFrm->show();
    MainFrm->Zakocz1->trigger();
    EXPECT_FALSE(MainFrm->isVisible());
    // After closing, objects, relief and selection must all be cleared.
    EXPECT_FALSE(CurrentEditor().Document.Objects);
    EXPECT_FALSE(CurrentEditor().Document.Relief);
    EXPECT_EQ(CurrentEditor().Document.Selected, nullptr);
}

TEST_F(Commands, ClosingWithNothingLoadedIsFine) {
    MainFrm->show();
    EXPECT_TRUE(MainFrm->close());
    EXPECT_FALSE(CurrentEditor().Document.Objects);
}

TEST_F(Commands, RestartStartsTheHostAgainThenCloses) {
    std::vector<std::string> started;
    // Replaces the real process start with a recorder, so the test sees which path would be
    // started.
    SetProgramStarter([&](const std::string& p) { started.push_back(p); });
    MainFrm->show();
    MainFrm->Restartprogramu1->trigger();
    EXPECT_EQ(started, std::vector<std::string>{HostExecutable()});
    EXPECT_FALSE(MainFrm->isVisible());

    // A failing start still ends the run.
    SetProgramStarter([](const std::string&) { throw std::runtime_error("no"); });
    MainFrm->show();
    MainFrm->Restartprogramu1->trigger();
    EXPECT_FALSE(MainFrm->isVisible());
    // Clears the test starter so it does not carry over into later tests.
    SetProgramStarter(nullptr);
}

// Runs each test in a temporary directory holding an empty data folder, since the logo is read
// from data/developer_logo.jpg under the current directory.
class AboutCommand : public EditorWindows {
protected:
    void SetUp() override {
        EditorWindows::SetUp();
        // The previous current directory is saved so TearDown can restore it before the base
        // fixture tears down.
        saved = QDir::currentPath();
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkdir("data");
        QDir::setCurrent(tmp.path());
    }
    void TearDown() override {
        QDir::setCurrent(saved);
        EditorWindows::TearDown();
    }
    void WriteLogo(QColor c) {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(c);
        // JPG is lossy, so the tests check size and rough grey level rather than exact pixels.
        ASSERT_TRUE(img.save(tmp.path() + "/data/developer_logo.jpg", "JPG"));
    }
    QTemporaryDir tmp;
    QString saved;
};

TEST_F(AboutCommand, ReadsTheLogoEveryTime) {
    WriteLogo(Qt::white);
    MainFrm->Oprogramie1->trigger();
    EXPECT_TRUE(AboutFrm->isVisible());
    EXPECT_EQ(AboutFrm->Image1->Picture().size(), QSize(20, 10));
    WriteLogo(Qt::black);
    MainFrm->Oprogramie1->trigger();
    // The black logo was written after the first showing, so a dark pixel proves the file is read
    // again on each trigger.
    EXPECT_LT(qGray(AboutFrm->Image1->Picture().pixel(5, 5)), 40);
    EXPECT_EQ(dialogs.Calls.size(), 0u);
}

TEST_F(AboutCommand, MissingLogoGivesTheErrorBoxAndNoWindow) {
    MainFrm->Oprogramie1->trigger();
    EXPECT_FALSE(AboutFrm->isVisible());
    // Exactly one scripted message box is expected, with an error icon and the logo's file name in
    // its text.
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_NE(dialogs.Calls.back().Text.find("developer_logo.jpg"), std::string::npos);
    EXPECT_EQ(dialogs.Calls.back().Icon, vcl::TMsgIcon::Error);
}

} // namespace
