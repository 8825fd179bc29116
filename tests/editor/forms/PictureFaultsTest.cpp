// Reliefs and pictures that are cut short or are no picture at all: each way the editor
// opens one shows one error box, keeps what it had, and the map still draws.
#include <QAction>
#include "editor/core/model/EditorState.h"
#include <QToolButton>
#include "FaultFixture.h"
#include "platform/gui/PictureBox.h"
#include "tests/support/PictureBytes.h"

using namespace orvan;

namespace {

// One way to spoil a file: the name titles the test instance, and make writes the spoiled thing at
// the path it is given.
struct BadPicture {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// A whole picture, side by side pixels in one flat colour; most cases below keep only a prefix of
// its bytes.
std::string Bmp(int side) {
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(qRgb(0, 120, 0));
    return picturebytes::EncodeBmp24(img);
}

// Prefixes of one 100 by 100 picture: 54 bytes, which the case names as the headers alone, 20,
// which stop inside them, and 15000, which stop part way into the pixels; the other cases hold
// nothing, text, another picture format or a folder.
const BadPicture kBad[] = {
    {"CutInThePixels",
     [](const std::string& p) { EditorFaults::Write(p, Bmp(100).substr(0, 15000)); }},
    {"HeadersOnly", [](const std::string& p) { EditorFaults::Write(p, Bmp(100).substr(0, 54)); }},
    {"CutInTheHeader",
     [](const std::string& p) { EditorFaults::Write(p, Bmp(100).substr(0, 20)); }},
    {"Empty", [](const std::string& p) { EditorFaults::Write(p, ""); }},
    {"Text", [](const std::string& p) { EditorFaults::Write(p, "[obj0]\r\npos=1;1\r\n"); }},
    {"PngInside",
     [](const std::string& p) {
         // A valid picture, but saved as PNG under the .bmp name the path has, so its content does
         // not match its extension.
         QImage img(8, 8, QImage::Format_RGB32);
         img.fill(Qt::red);
         img.save(QString::fromStdString(p), "PNG");
     }},
    {"Folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
};

class PictureFaults : public EditorFaults, public ::testing::WithParamInterface<BadPicture> {
public:
    // Objects are placed and the bad file made before the snapshots, so every check compares
    // against a document that already holds two objects.
    void SetUp() override {
        EditorFaults::SetUp();
        StartEditor();
        // Startup must have written this loading line to the log before the test touches the
        // editor.
        ASSERT_NE(LogText().find("Ukończono ładowanie danych."), std::string::npos);
        PlaceObjects(2, editor.Catalogue.CatsList->FindCat("zolnierz"));
        GetParam().make(Path("bad.bmp"));
        reliefBefore = editor.Document.Relief();
        documentBefore = Snapshot();
    }
    // One error box, the relief and the document as they were, and a redraw that works.
    void ExpectKeptAndDrawable(size_t boxes = 1) {
        EXPECT_EQ(dialogs.Count("message"), boxes);
        EXPECT_EQ(editor.Document.Relief(), reliefBefore);
        EXPECT_EQ(Snapshot(), documentBefore);
        // The count is taken again after the refresh, so the redraw itself must open no further
        // box.
        MainFrm->RefreshBtn->click();
        EXPECT_EQ(dialogs.Count("message"), boxes);
        // The log must not contain this marker after the failed command and its redraw.
        EXPECT_EQ(LogText().find("B Ł Ą D!"), std::string::npos);
        EXPECT_FALSE(MainFrm->DrawBox->Bitmap().isNull());
    }
    QImage reliefBefore;
    std::string documentBefore;
};

TEST_P(PictureFaults, LoadReliefCommand) {
    dialogs.FileAnswers.push_back({true, Path("bad.bmp")});
    MainFrm->Zaadujrelief1->trigger();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_EQ(dialogs.Calls.back().Icon, vcl::TMsgIcon::Error);
    ExpectKeptAndDrawable();
}

// A map naming such a relief adds none of its objects.
TEST_P(PictureFaults, MapFileNamingTheRelief) {
    Write(Path("m.vnx"), "[info]\r\nrelief=" + Path("bad.bmp") + "\r\n[obj0]\r\npos=5;5\r\n");
    dialogs.FileAnswers.push_back({true, Path("m.vnx")});
    MainFrm->OpenFileBtn->click();
    ExpectKeptAndDrawable();
}

TEST_P(PictureFaults, AboutLogo) {
    // Removed first so each maker starts with no file at the logo's path, which lets the Folder
    // case put its directory there.
    std::filesystem::remove(Path("data/developer_logo.jpg"));
    GetParam().make(Path("data/developer_logo.jpg"));
    MainFrm->Oprogramie1->trigger();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    // A logo that fails to load leaves the about window hidden, with its one box instead.
    EXPECT_FALSE(AboutFrm->isVisible());
    ExpectKeptAndDrawable();
}

// Each instance is named after its case's name field, which gtest requires to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PictureFaults, ::testing::ValuesIn(kBad),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
