#pragma once
// The editor's four windows created as main creates them, in a scratch working folder
// holding a copy of the sample data, with scripted dialogs. Fault tests damage the copy,
// start the editor, drive its commands and check that it keeps going.
#include <QDir>
#include <QImage>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/FormatSettings.h"
#include "platform/Picture.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ScopedFormatSettings.h"

namespace orvan {

class EditorFaults : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(tmp.IsValid());
        saved = QDir::currentPath();
        std::filesystem::copy(std::string(VORBANE_SOURCE_DIR) + "/data", Path("data"),
                              std::filesystem::copy_options::recursive);
        QDir::setCurrent(QString::fromStdString(tmp.Path()));
    }
    void TearDown() override {
        LoadingFrm = nullptr;
        MainFrm = nullptr;
        AboutFrm = nullptr;
        windows.reset();
        QDir::setCurrent(saved);
    }

    // As main does: the log window shown, the editor window created and its loading run
    // guarded, then the output and about windows. A restart starts nothing.
    void StartEditor() {
        windows.emplace(
            editor, dialogs, [](const std::string&) {}, true);
        LoadingFrm = windows->LoadingFrm();
        MainFrm = windows->MainFrm();
        AboutFrm = windows->AboutFrm();
    }

    std::string Path(const std::string& name) const { return tmp.Path(name); }
    static void Write(const std::string& path, const std::string& bytes) {
        testfiles::WriteBytes(path, bytes);
    }
    static std::string Read(const std::string& path) { return testfiles::ReadBytes(path); }
    std::string LogText() const { return LoadingFrm->LogRich->toPlainText().toStdString(); }

    // Objects at (i, -i), each of category cat (may be null) with one property.
    void PlaceObjects(int count, TCCat* cat) {
        for (int i = 0; i < count; ++i) {
            TCObject& obj = editor.Document.Append();
            obj.Cat = cat;
            obj.Pos = {float(i), float(-i)};
            obj.Dir = 0.5f;
            obj.Props->SetProp("Desc", "obiekt " + std::to_string(i));
        }
    }
    // The document as text, to compare before and after a failed command.
    std::string Snapshot() const {
        std::string s;
        if (!editor.Document.IsOpen()) return "<none>";
        for (const auto& o : editor.Document.Objects()) {
            s += FormatPos(o->Pos) + " " + (o->Cat ? o->Cat->Name : "-");
            for (int i = 0; i < o->Props->Count(); ++i)
                s += " " + o->Props->Items(i).Name + "=" + o->Props->Items(i).Value;
            s += "\n";
        }
        return s;
    }

    TEditor editor;
    vcl::ScopedFormatSettings fs{',', "H:mm:ss"};
    vcl::ScriptedDialogs dialogs;
    testfiles::TempDir tmp;
    QString saved;
    std::optional<TEditorWindows> windows;
    TLoadingFrm* LoadingFrm = nullptr;
    TMainFrm* MainFrm = nullptr;
    TAboutFrm* AboutFrm = nullptr;
};

} // namespace orvan
