// Import of a scene file: log order, the stop on a conversion error, junk input and the
// round trip through the export.
#include <QFile>
#include "editor/core/formats/SceneExport.h"
#include "editor/core/formats/SceneImport.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "SceneTestSupport.h"

using namespace orvan;

using namespace scenetest;

namespace {

// Keeps every Log call with its flag in arrival order. In resetAt it stores how many messages had
// come in when the working directory was reset; -1 means no reset happened.
struct RecordingHost : ISceneImportHost {
    std::vector<std::pair<std::string, bool>> log; // message, toLog
    int resetAt = -1;                              // log size when the reset came
    void Log(const std::string& m, bool toLog) override { log.emplace_back(m, toLog); }
    void ResetWorkingDir() override { resetAt = static_cast<int>(log.size()); }
};

class SceneImport : public ScratchDir {};

// The import appends to objects already in the document. Stage messages carry the flag true, and
// each object line carries false, naming the text after the command. A resetAt of 1 places the
// working-directory reset after the first message and before the sorting stage.
TEST_F(SceneImport, LogsEveryStageAndAppends) {
    auto cats = MakeCats({"TitaniumOre"});
    TMapDocument doc;
    Put(doc, nullptr, 8, 8, 0);
    const std::string file = CopyFixture("mixed.txt");
    RecordingHost host;
    ImportSceneFile(file, doc, *cats, host);

    using L = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(host.log, (L{{"Przygotowywanie importu pliku: " + file, true},
                           {"Segregowanie linii...", true},
                           {"Przetwarzanie linii...", true},
                           {"Przetwarzanie: `type=TitaniumOre pos=1;2`", false},
                           {"Przetwarzanie: `pos=-3.5;4.25 dir=1.5 name=\"Wieża\"`", false},
                           {"Zakończono przetwarzanie.", true}}));
    EXPECT_EQ(host.resetAt, 1);
    ASSERT_EQ(doc.Objects().size(), 3u); // the earlier object stays first
    EXPECT_FLOAT_EQ(doc.Objects()[0]->Pos.X, 8);
    EXPECT_EQ(CatName(*doc.Objects()[1]), "TitaniumOre");
    EXPECT_FLOAT_EQ(doc.Objects()[1]->Pos.Y, 2);
    EXPECT_FLOAT_EQ(doc.Objects()[2]->Pos.X, -3.5f);
    EXPECT_FLOAT_EQ(doc.Objects()[2]->Pos.Y, 4.25f);
    EXPECT_FLOAT_EQ(doc.Objects()[2]->Dir, 1.5f);
    EXPECT_EQ(PropsOf(*doc.Objects()[2]), (Props{{"name", "Wieża"}}));
}

// With no object lines there are no per-line messages, which leaves the four stage messages.
TEST_F(SceneImport, FileWithoutObjectLines) {
    auto cats = MakeCats({});
    TMapDocument doc;
    RecordingHost host;
    ImportSceneFile(CopyFixture("no_objects.txt"), doc, *cats, host);
    EXPECT_EQ(host.log.size(), 4u);
    EXPECT_EQ(host.log.back().first, "Zakończono przetwarzanie.");
    EXPECT_TRUE(doc.Objects().empty());
}

// A conversion error leaves the import through the exception, with no closing message. Objects
// from earlier lines stay. The failing line's object is already in the document, with the category
// and dir read before the bad pos, its position still zero and no properties.
TEST_F(SceneImport, BadPosStopsAndKeepsWhatWasStored) {
    auto cats = MakeCats({"TitaniumOre"});
    TMapDocument doc;
    RecordingHost host;
    try {
        ImportSceneFile(CopyFixture("bad_pos.txt"), doc, *cats, host);
        FAIL() << "no conversion error";
    } catch (const vcl::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
    ASSERT_EQ(doc.Objects().size(), 3u); // the last line is never read
    EXPECT_FLOAT_EQ(doc.Objects()[1]->Pos.X, 3);
    const TCObject& failed = *doc.Objects()[2];
    EXPECT_EQ(CatName(failed), "TitaniumOre");
    EXPECT_FLOAT_EQ(failed.Dir, 1);
    EXPECT_FLOAT_EQ(failed.Pos.X, 0);
    EXPECT_EQ(failed.Props->Count(), 0);
    EXPECT_NE(host.log.back().first, "Zakończono przetwarzanie.");
}

// The first message comes before the file is opened. The failed open happens before the
// working-directory reset, so resetAt stays -1 and nothing is added.
TEST_F(SceneImport, MissingFileLogsOnlyTheFirstLine) {
    auto cats = MakeCats({});
    TMapDocument doc;
    RecordingHost host;
    EXPECT_THROW(ImportSceneFile(Path("nope.txt"), doc, *cats, host), vcl::EFOpenError);
    EXPECT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.resetAt, -1);
    EXPECT_TRUE(doc.Objects().empty());
}

// Binary junk, a 10 MB line and a quote never closed leave a sound document.
TEST_F(SceneImport, JunkInputKeepsTheDocumentSound) {
    std::string junk;
    // Since 37 is odd, i*37 masked to a byte runs through all 256 byte values in each block of
    // 256, so the line holds every byte value.
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 37) & 0xFF);
    std::string bytes = "CreateObject " + junk + "\r\n";
    bytes += "CreateObject big=" + std::string(10 * 1024 * 1024, 'x') + "\n";
    bytes += "CreateObject open=\"never closed pos=1;2\n";
    bytes += "CreateObject type=A\n";
    WriteBytes(Path("junk.txt"), bytes);
    auto cats = MakeCats({"A"});
    TMapDocument doc;
    RecordingHost host;
    try {
        ImportSceneFile(Path("junk.txt"), doc, *cats, host);
    } catch (const vcl::EConvertError&) {
        // junk may hold a pos or dir pair; the import then stops there
    }
    // Whatever stops the import, at least one object must have been appended, and every stored
    // object must still have a property list.
    ASSERT_FALSE(doc.Objects().empty());
    for (const auto& obj : doc.Objects()) ASSERT_TRUE(obj && obj->Props);
    // Only a run that finished is checked further. The big line must be third from last with its
    // full 10 MB value, and the unclosed-quote line must store nothing. The last line must still
    // read type=A, which shows that the open quote ends with its line.
    if (host.log.back().first == "Zakończono przetwarzanie.") {
        ASSERT_GE(doc.Objects().size(), 4u);
        const TCObject& big = *doc.Objects()[doc.Objects().size() - 3];
        ASSERT_EQ(big.Props->Count(), 1);
        EXPECT_EQ(big.Props->Items(0).Value.size(), 10u * 1024 * 1024);
        EXPECT_EQ(doc.Objects()[doc.Objects().size() - 2]->Props->Count(), 0);
        EXPECT_EQ(CatName(*doc.Objects().back()), "A"); // nothing of the open quote carried over
    }
}

// The coordinates and headings here need at most two decimals, so the two-decimal export text
// reads back to equal floats. DESC in the quoted list matches desc in any case, which keeps the
// value with blanks and an equals sign together as one value on import.
TEST_F(SceneImport, RoundTripThroughExport) {
    auto cats = MakeCats({"TitaniumOre", "Tree"});
    TQuotedProps quoted;
    quoted.Add("DESC");
    TMapDocument original;
    Put(original, cats->FindCat("Tree"), 12.5f, -3, 1.5f,
        {{"desc", "stara wieża = punkt"}, {"power", "12"}});
    Put(original, cats->FindCat("TitaniumOre"), -400, 1234.5f, 0, {{"desc", "a"}, {"team", "2"}});
    Put(original, cats->FindCat("Tree"), 0, 0, 0.25f);
    vcl::SaveLines(Path("round.txt"), ExportSceneLines(original, &quoted));

    TMapDocument imported;
    RecordingHost host;
    ImportSceneFile(Path("round.txt"), imported, *cats, host);
    ASSERT_EQ(imported.Objects().size(), original.Objects().size());
    for (size_t i = 0; i < original.Objects().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imported.Objects()[i]->Cat, original.Objects()[i]->Cat);
        EXPECT_FLOAT_EQ(imported.Objects()[i]->Pos.X, original.Objects()[i]->Pos.X);
        EXPECT_FLOAT_EQ(imported.Objects()[i]->Pos.Y, original.Objects()[i]->Pos.Y);
        EXPECT_FLOAT_EQ(imported.Objects()[i]->Dir, original.Objects()[i]->Dir);
        EXPECT_EQ(PropsOf(*imported.Objects()[i]), PropsOf(*original.Objects()[i]));
    }
}

} // namespace
