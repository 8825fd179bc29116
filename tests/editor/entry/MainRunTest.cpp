// The whole run of main in this process: its own application object, the four windows
// and the real message loop. A script started with the application drives the windows
// from inside the loop; a watchdog ends a loop that would not end by itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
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
#include "tests/support/TestFiles.h"

using namespace orvan;

namespace {

// The run's window of class T, found as the user sees it: among the top-level windows.
template <class T> T* Window() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}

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
    }
    void TearDown() override {
        armedScript = nullptr;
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
                const TMainFrm* frm = Window<TMainFrm>();
                if (scriptRan || !frm || !frm->isVisible()) return;
                scriptRan = true;
                script();
            });
            timer->start(20);
        };
        RunEditorMain(dialogs, [this](const std::string& p) { started.push_back(p); });
    }

    static void ShowTheOtherWindows() {
        TMainFrm* frm = Window<TMainFrm>();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
        QTest::keyClick(frm, Qt::Key_F2);     // "Pokaż log"
        frm->Eksportujdoplikugry1->trigger(); // shows the output window
        frm->Oprogramie1->trigger();          // the about window
        ASSERT_TRUE(Window<TLoadingFrm>()->isVisible());
        ASSERT_TRUE(Window<TOutputFrm>()->isVisible());
        ASSERT_TRUE(Window<TAboutFrm>()->isVisible());
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    }

    vcl::ScriptedDialogs dialogs;
    std::vector<std::string> started; // what "Restart programu" started
    QString saved;
    int ticks = 0;
    bool scriptRan = false;
    bool stuck = false;
};

TEST_F(MainRun, ClosingTheEditorEndsMainWhateverWindowsAreUp) {
    ASSERT_TRUE(QDir::setCurrent(VORBANE_OUT_DIR)); // the sample data and orvan.so
    const struct {
        const char* name;
        std::function<void()> close;
    } closers[] = {
        {"Alt+F4", [] { QTest::keyClick(Window<TMainFrm>(), Qt::Key_F4, Qt::AltModifier); }},
        {"Zakończ", [] { Window<TMainFrm>()->Zakocz1->trigger(); }},
        {"close box", [] { Window<TMainFrm>()->windowHandle()->close(); }},
        {"Restart programu", [] { Window<TMainFrm>()->Restartprogramu1->trigger(); }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.name);
        ticks = 0;
        scriptRan = stuck = false;
        started.clear();
        bool othersUp = false;
        RunMain([&] {
            ShowTheOtherWindows();
            othersUp = Window<TLoadingFrm>()->isVisible() && Window<TOutputFrm>()->isVisible() &&
                       Window<TAboutFrm>()->isVisible();
            c.close();
        });
        EXPECT_TRUE(scriptRan);
        EXPECT_TRUE(othersUp);
        EXPECT_FALSE(stuck) << "the message loop went on after the editor window closed";
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(Window<TMainFrm>(), nullptr);
        EXPECT_EQ(started.size(), std::string(c.name) == "Restart programu" ? 1u : 0u);
        EXPECT_EQ(dialogs.Calls.size(), 0u) << dialogs.Calls.front().Text;
    }
}

// A fault while the windows are made: the standard error box of the failed loading
// itself fails, which no handler guards. The crash box comes while the application
// object is still there, and main returns when it is closed.
TEST_F(MainRun, AFaultWhileTheWindowsAreMadeShowsTheCrashBox) {
    testfiles::TempDir empty; // no data: the loading fails at once
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(empty.Path())));
    bool appAtCrashBox = false;
    dialogs.OnCall = [&](const vcl::ScriptedDialogs::Call&) {
        if (dialogs.Calls.size() == 1) throw std::runtime_error("injected");
        appAtCrashBox = QCoreApplication::instance() != nullptr;
    };
    RunMain([] { Window<TMainFrm>()->close(); });
    EXPECT_FALSE(scriptRan); // the loop never ran
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(Window<TLoadingFrm>(), nullptr);
    EXPECT_EQ(Window<TMainFrm>(), nullptr);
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
