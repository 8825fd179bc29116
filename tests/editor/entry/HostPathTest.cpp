// Loads orvan.so the way the host program does and runs main to its end. The script
// runs inside main's message loop: it answers any modal box and closes the editor window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <dlfcn.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

struct Seen {
    bool editorShown = false;
    bool logHidden = false;
    bool hasIcon = false;
    bool frame = false;
    std::vector<std::string> boxes;
    int ticks = 0;
};
Seen seen;

QWidget* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

void Tick(QTimer* timer) {
    if (++seen.ticks > 150) { // 15 s: give up rather than hang
        timer->stop();
        QCoreApplication::quit();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        seen.boxes.push_back(modal->property("text").toString().toStdString());
        modal->close();
        return;
    }
    auto* editor = qobject_cast<QMainWindow*>(TopLevel("MainFrm"));
    if (!editor || !editor->isVisible()) return;
    seen.editorShown = editor->windowTitle() == "Harnwick - Vire Editor";
    QWidget* log = TopLevel("LoadingFrm");
    seen.logHidden = log && !log->isVisible();
    seen.hasIcon = !QApplication::windowIcon().isNull();
    seen.frame =
        editor->menuBar() && editor->statusBar() && editor->findChild<QToolBar*>("ToolBar1");
    timer->stop();
    editor->close();
}

// Runs while main constructs the application object; the timer starts with the loop.
void Script() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            auto* timer = new QTimer(QCoreApplication::instance());
            QObject::connect(timer, &QTimer::timeout, [timer] { Tick(timer); });
            timer->start(100);
        },
        Qt::QueuedConnection);
}

TEST(HostPath, MainRunsToItsEndAndExportsNothingElse) {
    ASSERT_EQ(chdir(VORBANE_OUT_DIR), 0);
    void* lib = dlopen("./orvan.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto entry = reinterpret_cast<void (*)()>(dlsym(lib, "main"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(dlsym(lib, "InitCTypes"), nullptr);
    EXPECT_EQ(dlsym(lib, "_Z10InitCTypesv"), nullptr);
    EXPECT_EQ(
        dlsym(lib,
              "_Z6LogMsgP11TLoadingFrmRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb"),
        nullptr);

    qAddPreRoutine(&Script);
    entry();
    EXPECT_EQ(QCoreApplication::instance(), nullptr); // main freed its application
    EXPECT_EQ(dlclose(lib), 0);

    EXPECT_LE(seen.ticks, 150) << "the editor window never came up";
    EXPECT_TRUE(seen.editorShown);
    EXPECT_TRUE(seen.logHidden);
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_TRUE(seen.frame);
    EXPECT_TRUE(seen.boxes.empty()) << seen.boxes.front();
}

} // namespace
