// The export, import, save and open commands of the map editor window, driven through
// their controls with scripted dialogs.
#include <QAction>
#include <optional>
#include "editor/core/model/EditorState.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include "tests/editor/formats/SceneTestSupport.h"
#include "editor/forms/CodeMemo.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

using namespace scenetest;

namespace {

// Builds a bare editor with an open document, a quoted-properties list, an 8 by 8 relief and a
// view from -400 to 400, then the editor's windows over it with scripted dialogs; each test drives
// a command and checks the document, the dialogs and the working folder.
class SceneFileForm : public ScratchDir {
protected:
    void SetUp() override {
        ScratchDir::SetUp();
        editor.Document.Open();
        editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
        // The 8-pixel width lets tests tell this relief apart from one a command loads, such as
        // the 2-pixel relief of four_objects.vnx.
        editor.Document.SetRelief(SolidImage(8, 8, qRgb(0, 90, 0)));
        editor.View.ViewX1 = editor.View.ViewY1 = -400;
        editor.View.ViewX2 = editor.View.ViewY2 = 400;
        // The windows are created last, over the editor and dialogs already set up; the start
        // callback here ignores its path.
        windows.emplace(
            editor, dialogs, [](const std::string&) {}, false);
        LoadingFrm = windows->LoadingFrm();
        MainFrm = windows->MainFrm();
        OutputFrm = windows->OutputFrm();
    }
    // The raw window pointers are cleared before the window set is destroyed, so none is left
    // pointing at a closed window; the scratch folder goes last.
    void TearDown() override {
        OutputFrm = nullptr;
        MainFrm = nullptr;
        LoadingFrm = nullptr;
        windows.reset();
        ScratchDir::TearDown();
    }
    // Returns the category of that name, adding a new one with radius 2 when none exists, so
    // repeated calls share one category.
    TCCat* Cat(const std::string& name) {
        if (TCCat* c = editor.Catalogue.CatsList->FindCat(name)) return c;
        auto c = std::make_unique<TCCat>();
        c->Name = name;
        c->Radius = 2;
        return editor.Catalogue.CatsList->Add(std::move(c));
    }
    static std::string Cwd() { return QDir::currentPath().toStdString(); }
    // The folder of the running test program: the file commands are expected to leave the working
    // folder there.
    static std::string HostDir() {
        return QDir(QCoreApplication::applicationDirPath()).absolutePath().toStdString();
    }
    TEditor editor;
    vcl::ScriptedDialogs dialogs;
    std::optional<TEditorWindows> windows;
    TLoadingFrm* LoadingFrm = nullptr;
    TMainFrm* MainFrm = nullptr;
    TOutputFrm* OutputFrm = nullptr;
};

TEST_F(SceneFileForm, ExportReplacesTheMemoAndShowsTheWindow) {
    editor.Catalogue.QuotedProps->Add("Desc");
    Put(editor.Document, Cat("TitaniumOre"), 12.5f, -3, 1.5f);
    Put(editor.Document, nullptr, 1, 1, 0);
    Put(editor.Document, Cat("null"), 0, 0, 0, {{"desc", "a b"}});
    OutputFrm->CodeMemo->setPlainText("old text");
    // Of the three objects, the one with no category gives no line; each line has two decimals, so
    // 12.5 and -3 become 12.50;-3.00, and ends in a space and a bare newline.
    MainFrm->Eksportujdoplikugry1->trigger();
    EXPECT_EQ(OutputFrm->CodeMemo->toPlainText().toStdString(),
              "CreateObject pos=12.50;-3.00 dir=1.50 type=TitaniumOre \n"
              "CreateObject pos=0.00;0.00 dir=0.00 type=null desc=\"a b\" \n");
    EXPECT_TRUE(OutputFrm->isVisible());
    // Export only reads the document, so all three objects remain.
    EXPECT_EQ(editor.Document.Objects().size(), 3u);

    // With the document empty, a second export still replaces the memo's text and shows the hidden
    // window again.
    editor.Document.Clear();
    OutputFrm->hide();
    MainFrm->Eksportujdoplikugry1->trigger();
    EXPECT_TRUE(OutputFrm->CodeMemo->toPlainText().isEmpty());
    EXPECT_TRUE(OutputFrm->isVisible());
}

TEST_F(SceneFileForm, ImportAppendsLogsAndResetsTheFolder) {
    Cat("TitaniumOre");
    Put(editor.Document, nullptr, 8, 8, 0);
    // With one object already placed, the expected three objects and TitaniumOre at index 1 show
    // that the import appends after it.
    const std::string file = CopyFixture("mixed.txt");
    dialogs.FileAnswers.push_back({true, file});
    MainFrm->Importujzplikugry1->trigger();

    ASSERT_EQ(dialogs.Calls.size(), 1u);
    EXPECT_EQ(dialogs.Calls[0].Kind, "open");
    EXPECT_EQ(dialogs.Calls[0].Options.Filter,
              "Pliki tekstowe (*.txt)|*.txt|Pliki własnych poziomów (sceneXX.txt)|scene??.txt|"
              "Pliki wbudowanych poziomów (sceneXXX.txt)|scene???.txt");
    EXPECT_EQ(editor.Document.Objects().size(), 3u);
    EXPECT_EQ(CatName(*editor.Document.Objects()[1]), "TitaniumOre");
    const std::string log = LoadingFrm->LogRich->toPlainText().toStdString();
    // Each caption is searched for from where the previous one was found, so they must appear in
    // this order.
    size_t at = 0;
    for (const std::string& m :
         {"Przygotowywanie importu pliku: " + file, std::string("Segregowanie linii..."),
          std::string("Przetwarzanie linii..."), std::string("Zakończono przetwarzanie.")}) {
        at = log.find(m, at);
        EXPECT_NE(at, std::string::npos) << m;
    }
    EXPECT_EQ(log.find("Przetwarzanie: `"), std::string::npos); // captions only
    EXPECT_EQ(LoadingFrm->ProgressLbl->text().toStdString(), "Zakończono przetwarzanie.");
    EXPECT_TRUE(LoadingFrm->isVisible());
    // The import ends with the working folder set to the program's folder.
    EXPECT_EQ(Cwd(), HostDir());
}

TEST_F(SceneFileForm, ImportCancelledDoesNothing) {
    // No answer is queued, so the open dialog is cancelled: nothing is logged or added and the
    // folder stays where it was.
    const std::string before = Cwd();
    MainFrm->Importujzplikugry1->trigger();
    EXPECT_EQ(dialogs.Count("open"), 1u);
    EXPECT_TRUE(editor.Document.Objects().empty());
    EXPECT_TRUE(LoadingFrm->LogRich->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(Cwd(), before);
}

// The handler catches nothing: the conversion error leaves it with the objects read so
// far kept.
TEST_F(SceneFileForm, ImportErrorIsNotCaught) {
    Cat("TitaniumOre");
    dialogs.FileAnswers.push_back({true, CopyFixture("bad_pos.txt")});
    // Called directly with no sender so the exception reaches EXPECT_THROW; the progress label
    // never gets its finished text.
    EXPECT_THROW(MainFrm->Importujzplikugry1Click(nullptr), vcl::EConvertError);
    EXPECT_EQ(editor.Document.Objects().size(), 3u);
    EXPECT_NE(LoadingFrm->ProgressLbl->text().toStdString(), "Zakończono przetwarzanie.");
}

TEST_F(SceneFileForm, SaveResetsTheFolderAlsoOnCancel) {
    Put(editor.Document, Cat("Tree"), 1, 2, 0, {{"a", "1"}});
    // No answer is queued, so the save dialog is cancelled, yet the folder is still reset to the
    // program's folder.
    MainFrm->SaveFileBtn->click();
    EXPECT_EQ(dialogs.Count("save"), 1u);
    EXPECT_EQ(dialogs.Calls[0].Options.Filter,
              "Pliki Vorbane Vire Editor (*.vnx)|*.vnx|Wszystkie pliki|*.*");
    EXPECT_EQ(Cwd(), HostDir());

    // Zapiszjako1 with an answer writes the map, and the object's category appears in the file as
    // type=Tree.
    const std::string file = Path("saved.vnx");
    dialogs.FileAnswers.push_back({true, file});
    MainFrm->Zapiszjako1->trigger();
    EXPECT_NE(ReadBytes(file).find("type=Tree"), std::string::npos);
    EXPECT_EQ(Cwd(), HostDir());
}

TEST_F(SceneFileForm, OpenAppendsAndReplacesTheRelief) {
    // Numbers in the fixture are read with a dot as the decimal separator, for this test only.
    vcl::ScopedFormatSettings fs('.');
    const std::string file = CopyFixture("four_objects.vnx");
    Put(editor.Document, nullptr, 8, 8, 0);
    // A selection made before the open must survive it.
    editor.Document.Select(editor.Document.Objects()[0].get());
    dialogs.FileAnswers.push_back({true, file});
    MainFrm->OpenFileBtn->click();
    EXPECT_EQ(dialogs.Calls.at(0).Options.Filter,
              "Pliki Drumsel Vire Editor (*.vnx)|*.vnx|Pliki konfiguracyjne INI|*.ini|"
              "Wszystkie pliki (*.*)|*.*");
    // Four objects from the file follow the one placed, giving five; the relief path keeps the
    // name written in the file, and the loaded relief is 2 pixels wide.
    EXPECT_EQ(editor.Document.Objects().size(), 5u);
    EXPECT_EQ(editor.Document.Selected(), editor.Document.Objects()[0].get());
    EXPECT_EQ(editor.Document.ReliefPath(), "relief.bmp");
    EXPECT_EQ(editor.Document.Relief().width(), 2);
    EXPECT_EQ(Cwd(), HostDir());
}

TEST_F(SceneFileForm, OpenCancelledLeavesTheFolder) {
    const std::string before = Cwd();
    // Cancelling Otwrz1 leaves the working folder unchanged, where a cancelled save resets it.
    MainFrm->Otwrz1->trigger();
    EXPECT_EQ(dialogs.Count("open"), 1u);
    EXPECT_EQ(Cwd(), before);
    EXPECT_TRUE(editor.Document.Objects().empty());
}

// The failed open still ends in the program's folder: every later ./data read needs it.
TEST_F(SceneFileForm, OpenWithBadReliefShowsTheErrorAndResetsTheFolder) {
    // A relief that is no picture: the open shows one box, adds not even the map's one object, and
    // keeps the 8-pixel relief from SetUp.
    WriteBytes(Path("notbmp.bmp"), "garbage");
    WriteBytes(Path("r.vnx"), "[info]\r\nrelief=notbmp.bmp\r\n[obj0]\r\npos=1;1\r\n");
    dialogs.FileAnswers.push_back({true, Path("r.vnx")});
    QTest::mouseClick(MainFrm->OpenFileBtn, Qt::LeftButton); // through the event loop
    EXPECT_EQ(dialogs.Count("message"), 1u);
    EXPECT_TRUE(editor.Document.Objects().empty());
    EXPECT_EQ(editor.Document.Relief().width(), 8);
    EXPECT_EQ(Cwd(), HostDir());
}

// Each command asks through its own dialog: opening a map or a relief takes a name that
// need not exist, saving replaces a file without asking, a scene file must exist; only the
// relief's dialog previews pictures.
TEST_F(SceneFileForm, FileCommandsUseTheirDialogsOptions) {
    const struct {
        QAction* action;
        const char* kind;
        const char* filter;
        bool mustExist;
        bool confirmOverwrite;
        bool preview;
    } cases[] = {
        {MainFrm->Otwrz1, "open", "Pliki Drumsel Vire Editor (*.vnx)", false, true, false},
        {MainFrm->Zapiszjako1, "save", "Pliki Vorbane Vire Editor (*.vnx)", true, false, false},
        {MainFrm->Zaadujrelief1, "open", "Pliki rzeźby terenu (bmp)", false, true, true},
        {MainFrm->Importujzplikugry1, "open", "Pliki tekstowe (*.txt)", true, true, false},
    };
    // Each command is triggered with no answer queued, so its dialog is cancelled and only the
    // options it was opened with are checked.
    for (const auto& c : cases) {
        dialogs.Calls.clear();
        c.action->trigger(); // cancelled
        ASSERT_EQ(dialogs.Calls.size(), 1u) << c.filter;
        const auto& call = dialogs.Calls[0];
        EXPECT_EQ(call.Kind, c.kind) << c.filter;
        // rfind at position 0 is a prefix test, so only the start of the filter, its first entry,
        // is compared.
        EXPECT_EQ(call.Options.Filter.rfind(c.filter, 0), 0u) << c.filter;
        EXPECT_EQ(call.Options.MustExist, c.mustExist) << c.filter;
        EXPECT_EQ(call.Options.ConfirmOverwrite, c.confirmOverwrite) << c.filter;
        EXPECT_EQ(call.Options.PicturePreview, c.preview) << c.filter;
    }
}

// What the keyboard copies out of the output window: every line with its line end as
// the scene files have it, the last one too; a part of a line without one.
TEST_F(SceneFileForm, CopiedExportEndsEveryLine) {
    Put(editor.Document, Cat("TitaniumOre"), 12.5f, -3, 1.5f);
    Put(editor.Document, Cat("Tree"), 1, 2, 0, {{"a", "1"}});
    MainFrm->Eksportujdoplikugry1->trigger();
    TCodeMemo* memo = OutputFrm->CodeMemo;
    // The clipboard is cleared first, so a copy that fails cannot pass on text left from earlier.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    // The memo holds bare newlines, as the export test shows, yet Ctrl+A then Ctrl+C gives CR LF
    // after each line, the last included.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "CreateObject pos=12.50;-3.00 dir=1.50 type=TitaniumOre \r\n"
              "CreateObject pos=1.00;2.00 dir=0.00 type=Tree a=1 \r\n");

    // Ctrl+Home then Shift+End selects the first line alone, which copies without any line end.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "CreateObject pos=12.50;-3.00 dir=1.50 type=TitaniumOre ");
}

// A line of a megabyte: the window shows it, the keyboard copies all of it, and a
// repaint (the caret's blink) draws only what is in view of it, at its start or its end.
TEST_F(SceneFileForm, MegabyteLineCopiesWhole) {
    // 1 << 20 is 1048576 characters, which makes the first exported line over a megabyte long.
    const std::string value(1 << 20, 'x');
    Put(editor.Document, Cat("Tree"), 1, 2, 0, {{"desc", value}});
    Put(editor.Document, Cat("Tree"), 3, 4, 0);
    MainFrm->Eksportujdoplikugry1->trigger();
    // The window must be on screen before a repaint draws anything to count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OutputFrm));
    TCodeMemo* memo = OutputFrm->CodeMemo;
    memo->setFocus();
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    // The copy holds both lines whole, the megabyte value included, each ending in CR LF.
    EXPECT_EQ(copied, "CreateObject pos=1.00;2.00 dir=0.00 type=Tree desc=" + value +
                          " \r\nCreateObject pos=3.00;4.00 dir=0.00 type=Tree \r\n");
    // For each key the caret first goes to the text's start; Home keeps it at the start of the
    // long line, End takes it to the line's far end.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, key);
        memo->viewport()->repaint();
        // A full repaint must draw more than 10 and fewer than 1000 characters, so only the part
        // of the megabyte line in view; repainting just the caret's rectangle must draw fewer than
        // 10.
        EXPECT_GT(memo->PaintedChars(), 10) << key;
        EXPECT_LT(memo->PaintedChars(), 1000) << key;
        memo->viewport()->repaint(memo->CaretRect());
        EXPECT_LT(memo->PaintedChars(), 10) << key;
    }
}

} // namespace
