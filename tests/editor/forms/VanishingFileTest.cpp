// A file chosen in a dialog that is gone by the time the command reads it.
#include <QAction>
#include "editor/core/model/EditorState.h"
#include <QToolButton>
#include "FaultFixture.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/ScriptedDialogs.h"

using namespace orvan;

namespace {

class VanishingFile : public EditorFaults {
public:
    void SetUp() override {
        EditorFaults::SetUp();
        StartEditor();
        ASSERT_EQ(dialogs.Count("message"), 0u);
        PlaceObjects(2, editor.Catalogue.CatsList->FindCat("zolnierz"));
        before = Snapshot();
    }
    // The next open dialog answers with file and removes it as it does.
    void AnswerAndRemove(const std::string& file) {
        dialogs.FileAnswers.push_back({true, file});
        dialogs.OnCall = [file](const vcl::ScriptedDialogs::Call& c) {
            if (c.Kind == "open") std::filesystem::remove(file);
        };
    }
    std::string before;
};

TEST_F(VanishingFile, SceneFileImport) {
    const std::string file = Path("scene01.txt");
    Write(file, "CreateObject pos=1;2 dir=0 type=zolnierz\r\n");
    AnswerAndRemove(file);
    MainFrm->Importujzplikugry1->trigger();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_NE(dialogs.Calls.back().Text.find(file), std::string::npos) << dialogs.Calls.back().Text;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_NE(LogText().find("Przygotowywanie importu pliku: " + file), std::string::npos);
    EXPECT_EQ(LogText().find("Zakończono przetwarzanie."), std::string::npos);

    // The next import of a file that stays goes through.
    dialogs.OnCall = nullptr;
    Write(file, "CreateObject pos=1;2 dir=0 type=zolnierz\r\n");
    dialogs.FileAnswers.push_back({true, file});
    MainFrm->Importujzplikugry1->trigger();
    EXPECT_EQ(dialogs.Count("message"), 1u);
    EXPECT_EQ(editor.Document.Objects().size(), 3u);
}

// A map file that is gone reads as an empty one: nothing added, the default relief.
TEST_F(VanishingFile, MapFileOpen) {
    const std::string file = Path("m.vnx");
    Write(file, "[obj0]\r\npos=5;5\r\ntype=zolnierz\r\n");
    editor.Document.SetRelief(QImage(3, 3, QImage::Format_RGB32));
    AnswerAndRemove(file);
    MainFrm->OpenFileBtn->click();
    EXPECT_EQ(dialogs.Count("message"), 0u);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(editor.Document.ReliefPath(), "./data/defmap.bmp");
    EXPECT_EQ(editor.Document.Relief().size(), QImage(Path("data/defmap.bmp").c_str()).size());
}

TEST_F(VanishingFile, Relief) {
    const std::string file = Path("r.bmp");
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::white);
    Write(file, picturebytes::EncodeBmp24(small));
    const QImage reliefBefore = editor.Document.Relief();
    AnswerAndRemove(file);
    MainFrm->Zaadujrelief1->trigger();
    ASSERT_EQ(dialogs.Count("message"), 1u);
    EXPECT_NE(dialogs.Calls.back().Text.find(file), std::string::npos) << dialogs.Calls.back().Text;
    EXPECT_EQ(editor.Document.Relief(), reliefBefore);
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
