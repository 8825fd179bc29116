// A damaged or missing catalogue: the editor still starts, its log tells how far loading
// got, and every command of the window then runs once without bringing it down.
#include <QAction>
#include "editor/core/model/EditorState.h"
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include "FaultFixture.h"
#include "platform/gui/PictureBox.h"

using namespace orvan;

namespace {

// One way to damage the copied data before the editor starts, with the log entry loading must end
// on and the error box it must raise.
struct Damage {
    const char* name;
    std::function<void(EditorFaults&)> apply;
    const char* lastStep; // the last log entry
    const char* boxNames; // part of the error box's text; nullptr: no box
};

// Truncates the file to its first size bytes, so it is cut off in the middle.
void Cut(const std::string& file, size_t size) { std::filesystem::resize_file(file, size); }

const Damage kDamages[] = {
    {"Intact", [](EditorFaults&) {}, "Ukończono ładowanie danych.", nullptr},
    {"NoDataFolder", [](EditorFaults& t) { std::filesystem::remove_all(t.Path("data")); },
     "Czytanie głównego pliku XML danych obiektów...", "items.xml"},
    {"CatalogueCutBeforeTheMenu",
     [](EditorFaults& t) {
         // The catalogue is cut just before the menu element, so the part before it is still
         // there; the assertion ends the case early if the element is absent, instead of passing
         // npos as the new size.
         const std::string xml = t.Read(t.Path("data/items.xml"));
         ASSERT_NE(xml.find("<Categories_menu"), std::string::npos);
         Cut(t.Path("data/items.xml"), xml.find("<Categories_menu"));
     },
     "Tworzenie menu kategorii...", "Categories_menu"},
    {"SpecialPictureMissing",
     [](EditorFaults& t) { std::filesystem::remove(t.Path("data/special_img/nothing.png")); },
     "Ładowanie specjalnych obrazków...", "nothing.png"},
    {"ItemPictureCut", [](EditorFaults& t) { Cut(t.Path("data/items_img/dron.png"), 40); },
     "Ładowanie danych kategorii...", ""},
    {"ReliefMissing", [](EditorFaults& t) { std::filesystem::remove(t.Path("data/defmap.bmp")); },
     "Kończenie ładowania...", "defmap.bmp"},
};

class CatalogueFaults : public EditorFaults, public ::testing::WithParamInterface<Damage> {
public:
    // Trailing newlines are dropped first so the last non-empty line is returned; with no newline
    // left, find_last_of gives npos and npos + 1 wraps to 0, so the whole log comes back.
    std::string LastLogEntry() const {
        std::string log = LogText();
        while (!log.empty() && log.back() == '\n') log.pop_back();
        return log.substr(log.find_last_of('\n') + 1);
    }
    // Runs one command; a crash inside shows as the last name printed.
    void Run(const char* name, const std::function<void()>& command) {
        // Printed and flushed before the command runs, so the name is already in the output if the
        // command ends the process.
        std::printf("command: %s\n", name);
        std::fflush(stdout);
        command();
        // Runs the events the command queued now, so anything they do happens inside this
        // command's turn and is still under its printed name.
        QCoreApplication::processEvents();
    }
    // Selects a drawing tool and then plays a left-button drag from (20,20) to (30,25) straight
    // into the drawing box's handlers, without Qt's event delivery.
    void Mouse(QToolButton* tool) {
        tool->click();
        MainFrm->DrawBox->OnMouseDown(Qt::LeftButton, {}, 20, 20);
        MainFrm->DrawBox->OnMouseMove({}, 30, 25);
        MainFrm->DrawBox->OnMouseUp(Qt::LeftButton, {}, 30, 25);
    }
};

TEST_P(CatalogueFaults, EditorStartsAndEveryCommandRuns) {
    // The damage is applied before StartEditor, so loading meets it from the start.
    GetParam().apply(*this);
    StartEditor();
    EXPECT_TRUE(MainFrm->isVisible());
    // Only the end of the entry must match the step text.
    EXPECT_TRUE(LastLogEntry().ends_with(GetParam().lastStep)) << LastLogEntry();
    if (GetParam().boxNames) {
        EXPECT_TRUE(LoadingFrm->isVisible()); // left up after a failed loading
        // Exactly one message box, carrying the name of what was damaged.
        ASSERT_EQ(dialogs.Count("message"), 1u);
        EXPECT_NE(dialogs.Calls.back().Text.find(GetParam().boxNames), std::string::npos)
            << dialogs.Calls.back().Text;
    } else {
        EXPECT_FALSE(LoadingFrm->isVisible());
        EXPECT_EQ(dialogs.Count("message"), 0u);
    }
    // A document is open even after a failed loading, so the commands below have one to act on.
    ASSERT_TRUE(editor.Document.IsOpen());
    ASSERT_TRUE(editor.Document.IsOpen()); // with its relief

    // Written before the commands so the import below has a scene file to read; its lines end in
    // CR LF.
    Write(Path("scene01.txt"),
          "CreateObject pos=1;2 dir=0.5 type=zolnierz health=5\r\n"
          "CreateObject pos=-3;4 dir=1 type=brak\r\n");
    // Chooses the first child of the first branch, or the branch itself if it is childless;
    // nothing when the tree is empty.
    Run("tree", [&] {
        QTreeWidgetItem* top = MainFrm->ItemSelector->topLevelItem(0);
        if (top) MainFrm->ItemSelector->setCurrentItem(top->childCount() ? top->child(0) : top);
    });
    Run("Nowy1", [&] { MainFrm->Nowy1->trigger(); });
    Run("Otwrz1", [&] {
        // Each dialog answer is queued before the action that opens the dialog; the test writes no
        // file named brak.vnx.
        dialogs.FileAnswers.push_back({true, Path("brak.vnx")});
        MainFrm->Otwrz1->trigger();
    });
    Run("Importujzplikugry1", [&] {
        dialogs.FileAnswers.push_back({true, Path("scene01.txt")});
        MainFrm->Importujzplikugry1->trigger();
    });
    Run("Eksportujdoplikugry1", [&] { MainFrm->Eksportujdoplikugry1->trigger(); });
    Run("Zapiszjako1", [&] {
        dialogs.FileAnswers.push_back({true, Path("zapis.vnx")});
        MainFrm->Zapiszjako1->trigger();
    });
    Run("Zaadujrelief1", [&] {
        dialogs.FileAnswers.push_back({true, Path("data/defmap.bmp")});
        MainFrm->Zaadujrelief1->trigger();
    });
    // Actions that take no answers, each printed under its object name.
    for (QAction* a : {MainFrm->Cofnij1, MainFrm->Ponw1, MainFrm->Odswie1, MainFrm->Zmniejsz1,
                       MainFrm->Zwiksz1, MainFrm->Pokalog1})
        Run(a->objectName().toUtf8().constData(), [&] { a->trigger(); });
    Run("Ustaw1", [&] {
        // The query answer "2" is queued before the action asks for it.
        dialogs.QueryAnswers.push_back({true, "2"});
        MainFrm->Ustaw1->trigger();
    });
    for (QToolButton* b : {MainFrm->RefreshBtn, MainFrm->FullViewBtn, MainFrm->NewFileBtn})
        Run(b->objectName().toUtf8().constData(), [&] { b->click(); });
    Run("ZoomTrack", [&] { MainFrm->ZoomTrack->setValue(MainFrm->ZoomTrack->value() + 1); });
    Run("wheel", [&] {
        bool handled = false;
        // A wheel notch of 120 at (5,5) is handed to the window's handler directly rather than
        // delivered as a Qt event.
        vcl::Guarded([&] { MainFrm->FormMouseWheel(MainFrm, {}, 120, QPoint(5, 5), handled); });
    });
    // Every tool gets the same drag, whatever objects and relief loading left behind.
    for (QToolButton* t : {MainFrm->ObjAddRd, MainFrm->ObjSelectRd, MainFrm->ChPosRd,
                           MainFrm->ChDirRd, MainFrm->ZoneSelRd, MainFrm->ObjDelRd})
        Run(t->objectName().toUtf8().constData(), [&] { Mouse(t); });
    Run("pan", [&] {
        // A middle-button drag, which none of the left-button tool drags above covers.
        MainFrm->DrawBox->OnMouseDown(Qt::MiddleButton, {}, 10, 10);
        MainFrm->DrawBox->OnMouseMove({}, 40, 40);
        MainFrm->DrawBox->OnMouseUp(Qt::MiddleButton, {}, 40, 40);
    });
    Run("select again", [&] { Mouse(MainFrm->ObjSelectRd); });
    for (QAction* a : {MainFrm->Nowawaciwo1, MainFrm->Usuzaznwaciwo1})
        Run(a->objectName().toUtf8().constData(), [&] { a->trigger(); });
    Run("OptPropsLst", [&] {
        MainFrm->OptPropsLst->setCurrentRow(0);
        vcl::Guarded([&] { MainFrm->OptPropsLstDblClick(MainFrm->OptPropsLst); });
    });
    Run("PropsConfirmBtn", [&] { MainFrm->PropsConfirmBtn->click(); });
    Run("Oprogramie1", [&] { MainFrm->Oprogramie1->trigger(); });
    Run("DelAllBtn", [&] {
        // Ok is queued for the message box the delete-all button shows.
        dialogs.MessageAnswers.push_back(vcl::TMsgResult::Ok);
        MainFrm->DelAllBtn->click();
    });
    EXPECT_TRUE(MainFrm->isVisible());
    // Restart comes last because the window is expected to be hidden after it.
    Run("Restartprogramu1", [&] { MainFrm->Restartprogramu1->trigger(); });
    EXPECT_FALSE(MainFrm->isVisible());
}

// Each damage becomes its own test, named after its name field.
INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueFaults, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
