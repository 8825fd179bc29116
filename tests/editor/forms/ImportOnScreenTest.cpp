// The import through its menu item as the user sees it: the last caption and log entry
// on screen when it ends, input queued meanwhile handled inside it, and the editor
// window closed from inside it.
#include <QAction>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include "tests/editor/formats/SceneTestSupport.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "tests/support/LogPaints.h"
#include "tests/support/ScriptedDialogs.h"

using namespace orvan;

using namespace scenetest;
using logpaints::IsEntryOf;
using logpaints::LogPaints;

namespace {

class ImportOnScreen : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        auto cat = std::make_unique<TCCat>();
        cat->Name = "TitaniumOre";
        editor.Catalogue.CatsList->Add(std::move(cat));
        editor.Document.Open();
        editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
        editor.Document.SetRelief(SolidImage(8, 8, qRgb(0, 90, 0)));
        editor.View.SetDefaultRect();
        windows.emplace(
            editor, dialogs, [](const std::string&) {}, false);
        MainFrm = windows->MainFrm();
        LoadingFrm = windows->LoadingFrm();
    }
    void TearDown() override {
        windows.reset();
        ScratchDir::TearDown();
    }
    // A scene file of n object lines.
    std::string SceneFile(int n) {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back("CreateObject pos=" + std::to_string(i % 700 - 350) +
                            ";1 dir=0.5 type=TitaniumOre power=" + std::to_string(i));
        const std::string file = Path("scene01.txt");
        vcl::SaveLines(file, lines);
        return file;
    }

    TEditor editor;
    vcl::ScriptedDialogs dialogs;
    std::optional<TEditorWindows> windows;
    TMainFrm* MainFrm = nullptr;
    TLoadingFrm* LoadingFrm = nullptr;
};

// Nothing is processed after the command returns: what it left painted is what shows.
TEST_F(ImportOnScreen, LastCaptionAndEntryArePaintedWhenItEnds) {
    LogPaints paints(LoadingFrm);
    dialogs.FileAnswers.push_back({true, SceneFile(3000)});
    MainFrm->Importujzplikugry1->trigger();
    ASSERT_EQ(editor.Document.Objects().size(), 3000u);
    EXPECT_EQ(paints.caption, "Zakończono przetwarzanie.");
    EXPECT_TRUE(IsEntryOf(paints.lastLine, "Zakończono przetwarzanie.")) << paints.lastLine;
    EXPECT_TRUE(paints.lastLineInView);
}

// An import that a bad position stops shows the caption of the line it stopped at.
TEST_F(ImportOnScreen, StoppedImportShowsWhereItStopped) {
    LogPaints paints(LoadingFrm);
    dialogs.FileAnswers.push_back({true, CopyFixture("bad_pos.txt")});
    EXPECT_THROW(MainFrm->Importujzplikugry1Click(nullptr), vcl::EConvertError);
    EXPECT_EQ(paints.caption, "Przetwarzanie: `type=TitaniumOre dir=1 pos=abc;1 power=5`");
    EXPECT_TRUE(IsEntryOf(paints.lastLine, "Przetwarzanie linii...")) << paints.lastLine;
}

class ClickCounter : public QWidget {
public:
    int clicks = 0;
    bool commandReturned = false;
    bool clickedInside = false;
    void mousePressEvent(QMouseEvent*) override {
        ++clicks;
        clickedInside = !commandReturned;
    }
};

// A click that reaches the window system's queue while the import runs is delivered
// before the import returns, as pending messages are processed.
TEST_F(ImportOnScreen, AClickQueuedDuringALongImportIsHandledInsideIt) {
    ClickCounter target;
    target.resize(50, 50);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    QWindow* win = target.windowHandle();
    // Runs at the import's first processing of pending messages.
    QTimer::singleShot(0, &target, [win] {
        using WSI = QWindowSystemInterface;
        WSI::handleMouseEvent<WSI::AsynchronousDelivery>(
            win, QPointF(10, 10), win->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress);
    });
    dialogs.FileAnswers.push_back({true, SceneFile(20000)});
    MainFrm->Importujzplikugry1->trigger();
    target.commandReturned = true;
    EXPECT_EQ(editor.Document.Objects().size(), 20000u);
    EXPECT_EQ(target.clicks, 1);
    EXPECT_TRUE(target.clickedInside);
}

// The editor window closed by input handled inside the import frees the document: the
// import stops there and touches nothing freed.
TEST_F(ImportOnScreen, ClosingTheEditorInsideTheImportStopsIt) {
    MainFrm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainFrm));
    int drawn = 0;
    QObject::connect(MainFrm, &TMainFrm::MapDrawn, [&] { ++drawn; });
    QTimer::singleShot(0, MainFrm, [this] { MainFrm->close(); });
    dialogs.FileAnswers.push_back({true, SceneFile(2000)});
    MainFrm->Importujzplikugry1->trigger();
    EXPECT_FALSE(editor.Document.IsOpen());
    EXPECT_TRUE(editor.Document.Objects().empty());
    EXPECT_FALSE(MainFrm->isVisible());
    EXPECT_EQ(drawn, 0);
}

} // namespace
