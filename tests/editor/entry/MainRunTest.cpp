// The whole run of main in this process: its own application object, the four windows
// and the real message loop. A script started with the application drives the windows
// from inside the loop; a watchdog ends a loop that would not end by itself.
#include <gtest/gtest.h>
#include "tests/support/FreshEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/entry/EditorMain.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Run once by the next application object made, from inside its message loop.
std::function<void()> armedScript;

void RunArmedScript() {
    if (!armedScript) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { std::exchange(armedScript, nullptr)(); },
        Qt::QueuedConnection);
}

class MainRun : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool hooked = (qAddPreRoutine(&RunArmedScript), true);
        (void)hooked;
        saved = QDir::currentPath();
        editortest::FreshEditor();
    }
    void TearDown() override {
        armedScript = nullptr;
        SetProgramStarter(nullptr);
        editortest::FreshEditor();
        QDir::setCurrent(saved);
    }

    // Runs main; script acts once the editor window is up and the loop runs. The
    // watchdog gives the loop `seconds` and then ends it by force.
    void RunMain(std::function<void()> script, int seconds = 10) {
        armedScript = [this, script, seconds] {
            auto* timer = new QTimer(QCoreApplication::instance());
            QObject::connect(timer, &QTimer::timeout, [this, timer, script, seconds] {
                if (++ticks > seconds * 50) {
                    stuck = true;
                    timer->stop();
                    QCoreApplication::exit(1);
                    return;
                }
                if (scriptRan || !MainFrm || !MainFrm->isVisible()) return;
                scriptRan = true;
                script();
            });
            timer->start(20);
        };
        RunEditorMain();
    }

    static void ShowTheOtherWindows() {
        MainFrm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        QTest::keyClick(MainFrm, Qt::Key_F2);  // "Pokaż log"
        MainFrm->Eksportujdoplikugry1->trigger();  // shows the output window
        MainFrm->Oprogramie1->trigger();           // the about window
        ASSERT_TRUE(LoadingFrm->isVisible());
        ASSERT_TRUE(OutputFrm->isVisible());
        ASSERT_TRUE(AboutFrm->isVisible());
        MainFrm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
    }

    vcl::ScriptedDialogs dialogs;
    QString saved;
    int ticks = 0;
    bool scriptRan = false;
    bool stuck = false;
};

TEST_F(MainRun, ClosingTheEditorEndsMainWhateverWindowsAreUp) {
    ASSERT_TRUE(QDir::setCurrent(VORBANE_OUT_DIR));  // the sample data and orvan.so
    const struct {
        const char* name;
        std::function<void()> close;
    } closers[] = {
        {"Alt+F4", [] { QTest::keyClick(MainFrm, Qt::Key_F4, Qt::AltModifier); }},
        {"Zakończ", [] { MainFrm->Zakocz1->trigger(); }},
        {"close box", [] { MainFrm->windowHandle()->close(); }},
        {"Restart programu", [] { MainFrm->Restartprogramu1->trigger(); }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.name);
        ticks = 0;
        scriptRan = stuck = false;
        std::vector<std::string> started;
        SetProgramStarter([&](const std::string& p) { started.push_back(p); });
        bool othersUp = false;
        RunMain([&] {
            ShowTheOtherWindows();
            othersUp = LoadingFrm->isVisible() && OutputFrm->isVisible() && AboutFrm->isVisible();
            c.close();
        });
        EXPECT_TRUE(scriptRan);
        EXPECT_TRUE(othersUp);
        EXPECT_FALSE(stuck) << "the message loop went on after the editor window closed";
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(MainFrm, nullptr);
        EXPECT_EQ(started.size(), std::string(c.name) == "Restart programu" ? 1u : 0u);
        EXPECT_EQ(dialogs.Calls.size(), 0u) << dialogs.Calls.front().Text;
        editortest::FreshEditor();
    }
}

// A fault while the windows are made: the standard error box of the failed loading
// itself fails, which no handler guards. The crash box comes while the application
// object is still there, and main returns when it is closed.
TEST_F(MainRun, AFaultWhileTheWindowsAreMadeShowsTheCrashBox) {
    QTemporaryDir empty;  // no data: the loading fails at once
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    bool appAtCrashBox = false;
    dialogs.OnCall = [&](const vcl::ScriptedDialogs::Call&) {
        if (dialogs.Calls.size() == 1) throw std::runtime_error("injected");
        appAtCrashBox = QCoreApplication::instance() != nullptr;
    };
    RunMain([] { MainFrm->close(); });
    EXPECT_FALSE(scriptRan);  // the loop never ran
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(LoadingFrm, nullptr);
    EXPECT_EQ(MainFrm, nullptr);
    ASSERT_EQ(dialogs.Calls.size(), 2u);
    EXPECT_NE(dialogs.Calls[0].Text.find("items.xml"), std::string::npos);
    const auto& crash = dialogs.Calls[1];
    EXPECT_EQ(crash.Kind, "message");
    EXPECT_EQ(crash.Text, "Program się wysypał i ulegnie zamknięciu :/");
    EXPECT_EQ(crash.Caption, "");
    EXPECT_EQ(crash.Buttons, vcl::TMsgButtons::Ok);
    EXPECT_EQ(crash.Icon, vcl::TMsgIcon::None);
    EXPECT_TRUE(appAtCrashBox);
}

} // namespace
