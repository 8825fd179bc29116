// Import of a scene file: log order, the stop on a conversion error, junk input and the
// round trip through the export.
#include <QFile>
#include "editor/core/formats/SceneExport.h"
#include "editor/core/formats/SceneImport.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "SceneTestSupport.h"

using namespace scenetest;

namespace {

// Records each log call with its flag, and the point in the log where the working directory reset
// came, so tests can check the order and content of messages.
struct RecordingHost : ISceneImportHost {
    std::vector<std::pair<std::string, bool>> log;  // message, toLog
    // -1 means no reset came; otherwise it is the number of messages logged before the reset.
    int resetAt = -1;                               // log size when the reset came
    void Log(const std::string& m, bool toLog) override { log.emplace_back(m, toLog); }
    void ResetWorkingDir() override { resetAt = static_cast<int>(log.size()); }
};

class SceneImport : public ScratchDir {};

TEST_F(SceneImport, LogsEveryStageAndAppends) {
    auto cats = MakeCats({"TitaniumOre"});
    TObjectList objects;
    // One object is present before the import, to show that import appends to the list instead of
    // replacing it.
    objects.push_back(MakeObject(nullptr, 8, 8, 0));
    const std::string file = CopyFixture("mixed.txt");
    RecordingHost host;
    ImportSceneFile(file, objects, *cats, host);

    using L = std::vector<std::pair<std::string, bool>>;
    // Stage messages are flagged true and each processed object line false. Only the object lines
    // of mixed.txt appear, each quoted in backticks.
    EXPECT_EQ(host.log, (L{{"Przygotowywanie importu pliku: " + file, true},
                           {"Segregowanie linii...", true},
                           {"Przetwarzanie linii...", true},
                           {"Przetwarzanie: `type=TitaniumOre pos=1;2`", false},
                           {"Przetwarzanie: `pos=-3.5;4.25 dir=1.5 name=\"Wieża\"`", false},
                           {"Zakończono przetwarzanie.", true}}));
    // resetAt 1 means the working directory reset comes right after the first message, before the
    // lines are sorted.
    EXPECT_EQ(host.resetAt, 1);
    ASSERT_EQ(objects.size(), 3u);  // the earlier object stays first
    EXPECT_FLOAT_EQ(objects[0]->Pos.X, 8);
    EXPECT_EQ(CatName(*objects[1]), "TitaniumOre");
    EXPECT_FLOAT_EQ(objects[1]->Pos.Y, 2);
    EXPECT_FLOAT_EQ(objects[2]->Pos.X, -3.5f);
    EXPECT_FLOAT_EQ(objects[2]->Pos.Y, 4.25f);
    EXPECT_FLOAT_EQ(objects[2]->Dir, 1.5f);
    // The quoted name value is stored without its quotes.
    EXPECT_EQ(PropsOf(*objects[2]), (Props{{"name", "Wieża"}}));
}

TEST_F(SceneImport, FileWithoutObjectLines) {
    auto cats = MakeCats({});
    TObjectList objects;
    RecordingHost host;
    ImportSceneFile(CopyFixture("no_objects.txt"), objects, *cats, host);
    // Four messages: the three stage messages and the closing one. No per-line message appears,
    // since no line creates an object.
    EXPECT_EQ(host.log.size(), 4u);
    EXPECT_EQ(host.log.back().first, "Zakończono przetwarzanie.");
    EXPECT_TRUE(objects.empty());
}

TEST_F(SceneImport, BadPosStopsAndKeepsWhatWasStored) {
    auto cats = MakeCats({"TitaniumOre"});
    TObjectList objects;
    RecordingHost host;
    try {
        ImportSceneFile(CopyFixture("bad_pos.txt"), objects, *cats, host);
        FAIL() << "no conversion error";
    } catch (const vcl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
    // The object whose pos fails is already in the list, with dir set, pos still zero and no
    // props. The import stops there, so no closing message is logged.
    ASSERT_EQ(objects.size(), 3u);  // the last line is never read
    EXPECT_FLOAT_EQ(objects[1]->Pos.X, 3);
    const TCObject& failed = *objects[2];
    EXPECT_EQ(CatName(failed), "TitaniumOre");
    EXPECT_FLOAT_EQ(failed.Dir, 1);
    EXPECT_FLOAT_EQ(failed.Pos.X, 0);
    EXPECT_EQ(failed.Props->Count(), 0);
    EXPECT_NE(host.log.back().first, "Zakończono przetwarzanie.");
}

TEST_F(SceneImport, MissingFileLogsOnlyTheFirstLine) {
    auto cats = MakeCats({});
    TObjectList objects;
    RecordingHost host;
    // A file that cannot be opened throws EFOpenError after only the first message and before the
    // working directory reset, leaving the list untouched.
    EXPECT_THROW(ImportSceneFile(Path("nope.txt"), objects, *cats, host), vcl::EFOpenError);
    EXPECT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.resetAt, -1);
    EXPECT_TRUE(objects.empty());
}

// Binary junk, a 10 MB line and a quote never closed leave a sound document.
TEST_F(SceneImport, JunkInputKeepsTheDocumentSound) {
    // Stepping by 37, which shares no factor with 256, walks through every byte value, including
    // NUL, CR and the quote character.
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 37) & 0xFF);
    std::string bytes = "CreateObject " + junk + "\r\n";
    bytes += "CreateObject big=" + std::string(10 * 1024 * 1024, 'x') + "\n";
    bytes += "CreateObject open=\"never closed pos=1;2\n";
    bytes += "CreateObject type=A\n";
    WriteBytes(Path("junk.txt"), bytes);
    auto cats = MakeCats({"A"});
    TObjectList objects;
    RecordingHost host;
    try {
        ImportSceneFile(Path("junk.txt"), objects, *cats, host);
    } catch (const vcl::EConvertError&) {
        // junk may hold a pos or dir pair; the import then stops there
    }
    ASSERT_FALSE(objects.empty());
    for (const auto& obj : objects)
        ASSERT_TRUE(obj && obj->Props);
    // Content is checked only when the import reached its end; otherwise the soundness checks
    // above are all that is required.
    if (host.log.back().first == "Zakończono przetwarzanie.") {
        ASSERT_GE(objects.size(), 4u);
        // Counting from the end: the big line is third from last, the unclosed quote second from
        // last, and the type=A line last.
        const TCObject& big = *objects[objects.size() - 3];
        ASSERT_EQ(big.Props->Count(), 1);
        EXPECT_EQ(big.Props->Items(0).Value.size(), 10u * 1024 * 1024);
        // The line with the unclosed quote ends up with no props at all.
        EXPECT_EQ(objects[objects.size() - 2]->Props->Count(), 0);
        EXPECT_EQ(CatName(*objects.back()), "A");  // nothing of the open quote carried over
    }
}

TEST_F(SceneImport, RoundTripThroughExport) {
    auto cats = MakeCats({"TitaniumOre", "Tree"});
    TQuotedProps quoted;
    // Lookup in TQuotedProps ignores case, so DESC in capitals covers the lower-case desc props
    // below.
    quoted.Add("DESC");
    TObjectList original;
    // The desc value holds spaces and an '=', which checks that export and import agree on how
    // such values are written and read.
    original.push_back(MakeObject(cats->FindCat("Tree"), 12.5f, -3, 1.5f,
                                  {{"desc", "stara wieża = punkt"}, {"power", "12"}}));
    original.push_back(MakeObject(cats->FindCat("TitaniumOre"), -400, 1234.5f, 0,
                                  {{"desc", "a"}, {"team", "2"}}));
    original.push_back(MakeObject(cats->FindCat("Tree"), 0, 0, 0.25f));
    vcl::SaveLines(Path("round.txt"), ExportSceneLines(original, &quoted));

    TObjectList imported;
    RecordingHost host;
    ImportSceneFile(Path("round.txt"), imported, *cats, host);
    ASSERT_EQ(imported.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) {
        SCOPED_TRACE(i);
        // Categories must come back as the very objects held in cats, found again by name.
        EXPECT_EQ(imported[i]->Cat, original[i]->Cat);
        EXPECT_FLOAT_EQ(imported[i]->Pos.X, original[i]->Pos.X);
        EXPECT_FLOAT_EQ(imported[i]->Pos.Y, original[i]->Pos.Y);
        EXPECT_FLOAT_EQ(imported[i]->Dir, original[i]->Dir);
        EXPECT_EQ(PropsOf(*imported[i]), PropsOf(*original[i]));
    }
}

} // namespace
