// The working directory around the editor's file dialogs, through the real dialogs: a
// confirmed dialog leaves it in the chosen file's folder, so a map's relative relief is
// read from beside the map; after each command, confirmed, cancelled or failed, it is the
// program's folder again, where every ./data read of the run looks.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <unistd.h>
#include <filesystem>
#include <optional>
#include "editor/core/model/EditorState.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

using namespace orvan;

namespace {

namespace fs = std::filesystem;

class WorkingDir : public ::testing::Test {
protected:
    void SetUp() override {
        saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(HostDir())));
        maps = fs::path(tmp.Path()) / "maps";
        fs::create_directory(maps);
        editor.Document.Open();
        editor.Document.SetRelief(QImage(8, 8, QImage::Format_RGB32));
        editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
        editor.View.SetDefaultRect();
        editor.Document.Append().Pos = {1, 2};
        windows.emplace(
            editor, vcl::QtDialogs(), [](const std::string&) {}, false);
        MainFrm = windows->MainFrm();
    }
    void TearDown() override {
        MainFrm = nullptr;
        windows.reset();
        QDir::setCurrent(saved);
    }
    static std::string HostDir() {
        return fs::canonical(QCoreApplication::applicationDirPath().toStdString()).string();
    }
    static std::string Cwd() { return fs::canonical(QDir::currentPath().toStdString()).string(); }
    static void Picture(const fs::path& file, int w, int h) {
        QImage pic(w, h, QImage::Format_RGB32);
        pic.fill(qRgb(30, 60, 90));
        ASSERT_TRUE(pic.save(QString::fromStdString(file.string()), "BMP"));
    }
    // The command as the menu runs it, through the event loop, so that what it raises
    // reaches the standard error box.
    void Run(QAction* action) {
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    std::string FirstText() const { return errorBox.Calls.empty() ? "" : errorBox.Calls[0].Text; }

    QString saved;
    testfiles::TempDir tmp;
    fs::path maps;
    TEditor editor;
    vcl::ScriptedDialogs errorBox; // answers the standard error box
    std::optional<TEditorWindows> windows;
    TMainFrm* MainFrm = nullptr;
};

TEST_F(WorkingDir, AMapElsewhereOpensWithTheReliefBesideIt) {
    ASSERT_NE(HostDir(), fs::canonical(maps).string());
    ASSERT_FALSE(fs::exists(fs::path(HostDir()) / "level.bmp"));
    Picture(maps / "level.bmp", 7, 5);
    testfiles::WriteBytes((maps / "level.vnx").string(),
                          "[info]\r\nrelief=level.bmp\r\n[obj0]\r\npos=3;4\r\n");
    realdialogs::AnswerFileDialog(maps / "level.vnx");
    Run(MainFrm->Otwrz1);
    EXPECT_EQ(errorBox.Count("message"), 0u) << FirstText();
    EXPECT_EQ(editor.Document.ReliefPath(), "level.bmp");
    EXPECT_EQ(editor.Document.Relief().size(), QSize(7, 5));
    ASSERT_EQ(editor.Document.Objects().size(), 2u);
    EXPECT_EQ(Cwd(), HostDir());
}

// Each command that shows a dialog, confirmed, cancelled, and failed between its dialog
// and the end of its work.
TEST_F(WorkingDir, EveryDialogCommandEndsInTheProgramsFolder) {
    Picture(maps / "relief.bmp", 3, 2);
    const auto write = [&](const char* name, const char* bytes) {
        testfiles::WriteBytes((maps / name).string(), bytes);
    };
    write("bad.bmp", "no picture");
    write("good.vnx", "[info]\r\nrelief=relief.bmp\r\n[obj0]\r\n");
    write("badrelief.vnx", "[info]\r\nrelief=bad.bmp\r\n[obj0]\r\n");
    write("badpos.vnx", "[info]\r\nrelief=relief.bmp\r\n[obj0]\r\npos=x;y\r\n");
    write("scene01.txt", "CreateObject pos=1;1 dir=0 type=a\r\n");
    write("badpos.txt", "CreateObject pos=x;1 dir=0 type=a\r\n");
    write("vanishing.txt", "CreateObject pos=1;1 dir=0 type=a\r\n");
    const bool fullDevice = ::symlink("/dev/full", (maps / "full.vnx").c_str()) == 0;

    const struct {
        QAction* action;
        const char* file; // empty: cancelled
        bool fails;
        bool vanishes = false; // the file goes away once the dialog has been confirmed
    } cases[] = {
        {MainFrm->Otwrz1, "good.vnx", false},
        {MainFrm->Otwrz1, "", false},
        {MainFrm->Otwrz1, "badrelief.vnx", true},
        {MainFrm->Otwrz1, "badpos.vnx", true},
        {MainFrm->Zapiszjako1, "saved.vnx", false},
        {MainFrm->Zapiszjako1, "", false},
        {MainFrm->Zapiszjako1, fullDevice ? "full.vnx" : nullptr, true},
        {MainFrm->Zaadujrelief1, "relief.bmp", false},
        {MainFrm->Zaadujrelief1, "", false},
        {MainFrm->Zaadujrelief1, "bad.bmp", true},
        {MainFrm->Importujzplikugry1, "scene01.txt", false},
        {MainFrm->Importujzplikugry1, "", false},
        {MainFrm->Importujzplikugry1, "badpos.txt", true},
        {MainFrm->Importujzplikugry1, "vanishing.txt", true, true},
    };
    for (const auto& c : cases) {
        if (!c.file) continue; // this machine cannot make that fault
        const std::string what = c.action->objectName().toStdString() + " " + c.file;
        SCOPED_TRACE(what);
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(HostDir())));
        errorBox.Calls.clear();
        const fs::path file = *c.file ? maps / c.file : fs::path();
        realdialogs::WhenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            if (file.empty()) {
                dlg->reject();
                return;
            }
            realdialogs::TypeFile(dlg, file);
            if (c.vanishes) // at the command's first wait, before it reads the file
                QTimer::singleShot(0, [file] { fs::remove(file); });
            static_cast<QDialog*>(dlg)->accept();
        });
        Run(c.action);
        EXPECT_EQ(errorBox.Count("message"), c.fails ? 1u : 0u) << FirstText();
        EXPECT_EQ(Cwd(), HostDir());
    }
    EXPECT_NE(testfiles::ReadBytes((maps / "saved.vnx").string()).find("pos=1.00;2.00"),
              std::string::npos);
}

} // namespace
