// Scene lines through the parameter cut and the scanner into placed objects.
#include "editor/core/formats/SceneImport.h"
#include "editor/core/formats/SceneScanner.h"
#include "SceneTestSupport.h"

using namespace orvan;

using namespace scenetest;

namespace {

struct ScanCase {
    const char* line; // the whole scene-file line
    const char* cat;  // category name, "<none>" for none
    float x, y, dir;
    Props props;
};

// One object per line; the scanner starts afresh for each line.
TEST(SceneScanner, LinesGiveObjects) {
    auto cats = MakeCats({"TitaniumOre", "XP", "X"});
    const ScanCase cases[] = {
        {"CreateObject", "<none>", 0, 0, 0, {}},
        {"CreateObject ", "<none>", 0, 0, 0, {}}, // 13 characters: empty parameter text
        {"CreateObject type=TitaniumOre pos=1;2", "TitaniumOre", 1, 2, 0, {}},
        {"CreateObject pos=12.50;-3.00 dir=1.50 type=TitaniumOre ",
         "TitaniumOre",
         12.5f,
         -3,
         1.5f,
         {}},
        // the 13th character goes whatever it is
        {"CreateObjectXpos=1;2", "<none>", 1, 2, 0, {}},
        {"CreateObject\xc4\x85pos=3;4", "<none>", 3, 4, 0, {}},
        // a letter after a blank starts a key that the end of the text completes
        {"CreateObject name=ab cd", "<none>", 0, 0, 0, {{"name", "cd"}}},
        {"CreateObject name=\"ab cd\"", "<none>", 0, 0, 0, {{"name", "ab cd"}}},
        {"CreateObject name=\"ab\" power=1", "<none>", 0, 0, 0, {{"name", "ab"}, {"power", "1"}}},
        {"CreateObject name=x\"y z\"w", "<none>", 0, 0, 0, {{"name", "xy zw"}}},
        // an upper-case letter does not split: type XP, property ower
        {"CreateObject type=X Power=1", "XP", 0, 0, 0, {{"ower", "1"}}},
        // a tab is an ordinary character
        {"CreateObject pos=1;2\tdir=0.5", "<none>", 0, 0, 0, {{"1;2\tdir", "0.5"}}},
        // last character: joins unless a blank or the closing quote; an opening quote joins
        {"CreateObject a=1 ", "<none>", 0, 0, 0, {{"a", "1"}}},
        {"CreateObject a=1 B", "<none>", 0, 0, 0, {{"a", "1B"}}},
        {"CreateObject a=1 \"", "<none>", 0, 0, 0, {{"a", "1\""}}},
        // a quote never closed drops its value
        {"CreateObject a=1 b=\"x y", "<none>", 0, 0, 0, {{"a", "1"}}},
        // text before the first '=' joins the first key
        {"CreateObject junk a=1", "<none>", 0, 0, 0, {{"junka", "1"}}},
        {"CreateObject a=b=c", "<none>", 0, 0, 0, {{"b", "c"}}},
        {"CreateObject a=", "<none>", 0, 0, 0, {}},
        {"CreateObject  a=1 a=2 type=Nope", "<none>", 0, 0, 0, {{"a", "2"}}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto params = CollectSceneParams({c.line});
        ASSERT_EQ(params.size(), 1u);
        TMapDocument doc;
        const TCObject& obj = ImportSceneParams(params[0], doc, *cats);
        ASSERT_EQ(doc.Objects().size(), 1u);
        EXPECT_EQ(doc.Objects()[0].get(), &obj);
        EXPECT_EQ(CatName(obj), c.cat);
        EXPECT_FLOAT_EQ(obj.Pos.X, c.x);
        EXPECT_FLOAT_EQ(obj.Pos.Y, c.y);
        EXPECT_FLOAT_EQ(obj.Dir, c.dir);
        EXPECT_EQ(PropsOf(obj), c.props);
    }
}

TEST(SceneScanner, OnlyLinesStartingWithTheCommandCount) {
    const auto params =
        CollectSceneParams({" CreateObject pos=1;1", "\tCreateObject pos=1;1",
                            "createobject pos=1;1", "CreateTerrain x=1", "", "// CreateObject",
                            "CreateObjects pos=1;1", "CreateObject pos=2;2"});
    EXPECT_EQ(params, (std::vector<std::string>{" pos=1;1", "pos=2;2"}));
}

TEST(SceneScanner, StoresEachValueAsItEnds) {
    std::vector<std::pair<std::string, std::string>> stored;
    ScanSceneParams("name=ab cd x=1",
                    [&](const std::string& k, const std::string& v) { stored.emplace_back(k, v); });
    EXPECT_EQ(stored, (Props{{"name", "ab"}, {"name", "cd"}, {"x", "1"}}));
}

} // namespace
