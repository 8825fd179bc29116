// Saving a map where the file cannot take it: the error box names the file, the file is
// left as it was, and the editor goes on with its document intact.
#include <QToolButton>
#include "editor/core/model/EditorState.h"
#include <functional>
#include <unistd.h>
#include "FaultFixture.h"
#include "platform/IniFile.h"
#include "tests/support/FaultFs.h"

using namespace orvan;

namespace {

// Declared ahead because SaveCase's prepare callback takes the fixture by reference.
class SaveFaults;

// Nothing adds no check on the target; OldContent demands the old map's exact bytes; AsItWas
// demands the same existence and bytes as just before the save.
enum class Left { Nothing, OldContent, AsItWas }; // what the file holds afterwards

struct SaveCase {
    const char* name;
    int objects;
    Left left;
    // Prepares the target and returns its name; empty to skip the case here.
    std::function<std::string(SaveFaults&)> prepare;
};

// Runs one failing save per case, then a working one, over the same document.
class SaveFaults : public EditorFaults, public ::testing::WithParamInterface<SaveCase> {
public:
    std::string mounted; // released after the test

protected:
    // Whatever a prepare callback set up is released before the base fixture's own tear-down runs.
    void TearDown() override {
        if (!mounted.empty()) faultfs::Release(mounted);
        EditorFaults::TearDown();
    }
};

// The old map is 45 bytes (8 + 15 + 8 + 14), small enough to fit even the 4096-byte folder.
const std::string kOldContent = "[obj0]\r\npos=7.00;7.00\r\n[info]\r\nrelief=x.bmp\r\n";

SaveCase Cases[] = {
    {"MissingFolder", 3, Left::Nothing,
     [](SaveFaults& t) { return t.Path("no/such/folder/m.vnx"); }},
    {"FolderAsName", 3, Left::Nothing,
     [](SaveFaults& t) {
         std::filesystem::create_directory(t.Path("m.vnx"));
         return t.Path("m.vnx");
     }},
    {"FullDevice", 3, Left::Nothing,
     [](SaveFaults& t) {
         // Writes through this link reach /dev/full, which refuses every write for lack of space;
         // where the link cannot be made the empty name skips the case.
         return ::symlink("/dev/full", t.Path("full.vnx").c_str()) == 0 ? t.Path("full.vnx")
                                                                        : std::string();
     }},
    {"ReadOnlyFile", 3, Left::OldContent,
     [](SaveFaults& t) {
         t.Write(t.Path("ro.vnx"), kOldContent);
         // Where the file cannot be made read-only the empty name skips the case; otherwise its
         // name goes to mounted so TearDown releases it.
         if (!faultfs::MakeReadOnly(t.Path("ro.vnx"))) return std::string();
         t.mounted = t.Path("ro.vnx");
         return t.mounted;
     }},
    // 300 objects take about 16 KB.
    {"FolderFillsUp", 300, Left::AsItWas,
     [](SaveFaults& t) {
         std::filesystem::create_directory(t.Path("small"));
         // A folder limited to 4096 bytes, a quarter of the roughly 16 KB that 300 objects need,
         // so the save runs out of room part way.
         if (!faultfs::MountSmallFolder(t.Path("small"), 4096)) return std::string();
         t.mounted = t.Path("small");
         return t.Path("small/m.vnx");
     }},
    {"FolderFillsUpOverAMap", 300, Left::AsItWas,
     [](SaveFaults& t) {
         std::filesystem::create_directory(t.Path("small"));
         if (!faultfs::MountSmallFolder(t.Path("small"), 4096)) return std::string();
         t.mounted = t.Path("small");
         // The 45-byte old map fits; the failing save must leave its bytes exactly as they were.
         t.Write(t.Path("small/m.vnx"), kOldContent);
         return t.Path("small/m.vnx");
     }},
};

TEST_P(SaveFaults, ErrorNamesTheFileAndTheEditorGoesOn) {
    StartEditor();
    ASSERT_NE(LogText().find("Ukończono ładowanie danych."), std::string::npos);
    PlaceObjects(GetParam().objects, editor.Catalogue.CatsList->FindCat("zolnierz"));
    const std::string file = GetParam().prepare(*this);
    // An empty name means this machine cannot make the fault, and the test stops before any save.
    if (file.empty()) GTEST_SKIP() << "this machine cannot make that fault";
    const std::string before = Snapshot();
    // Existence and bytes are read before the save, for the AsItWas comparison afterwards.
    const bool existed = std::filesystem::is_regular_file(file);
    const std::string old = existed ? Read(file) : std::string();

    dialogs.FileAnswers.push_back({true, file});
    MainFrm->SaveFileBtn->click();

    // Exactly one box, an error, whose text holds the full target path; the document snapshot is
    // unchanged and the main window still shows.
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_EQ(dialogs.Calls.back().Icon, vcl::TMsgIcon::Error);
    EXPECT_NE(dialogs.Calls.back().Text.find(file), std::string::npos) << dialogs.Calls.back().Text;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(MainFrm->isVisible());

    if (GetParam().left == Left::OldContent) {
        EXPECT_EQ(Read(file), kOldContent);
    } else if (GetParam().left == Left::AsItWas) {
        EXPECT_EQ(std::filesystem::exists(file), existed);
        EXPECT_EQ(Read(file), old);
    }

    // The same document saves where there is room.
    dialogs.FileAnswers.push_back({true, Path("ok.vnx")});
    // Save as to a folder with room: the box count stays at one, so this save raises none.
    MainFrm->Zapiszjako1->trigger();
    EXPECT_EQ(dialogs.Count("message"), 1u);
    // The saved file must hold as many INI sections as the document holds objects, 3 or 300 here.
    EXPECT_EQ(vcl::TIniFile(Path("ok.vnx")).ReadSections().size(),
              editor.Document.Objects().size());
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Targets, SaveFaults, ::testing::ValuesIn(Cases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
