// The CreateObject line as the export writes it.
#include "editor/core/formats/SceneExport.h"
#include "SceneTestSupport.h"

using namespace orvan;

using namespace scenetest;

namespace {

// One export case: a label for failure output, the category name looked up in cats, the placement,
// and the expected text.
struct LineCase {
    const char* what;
    const char* cat;
    float x, y, dir;
    Props props;
    const char* expected;
};

// The line is CreateObject, then pos with both coordinates and dir to two decimals, then type with
// the category name, then each property as name=value in stored order, each item followed by a
// blank. A property whose name is in the quoted list in any case gets its value wrapped in double
// quotes, with inner quotes left as they are.
TEST(SceneExport, ObjectLineText) {
    auto cats = MakeCats({"TitaniumOre", "null", "Tree"});
    TQuotedProps quoted;
    quoted.Add("desc");
    quoted.Add("Label");
    const LineCase cases[] = {
        {"example",
         "TitaniumOre",
         12.5f,
         -3,
         1.5f,
         {},
         "CreateObject pos=12.50;-3.00 dir=1.50 type=TitaniumOre "},
        {"heading zero", "Tree", 0, 0, 0, {}, "CreateObject pos=0.00;0.00 dir=0.00 type=Tree "},
        {"null category exported",
         "null",
         400,
         1234.567f,
         0.1f,
         {},
         "CreateObject pos=400.00;1234.60 dir=0.10 type=null "},
        {"plain and quoted in other case",
         "Tree",
         1,
         2,
         1.5f,
         {{"Power", "1"}, {"Desc", "two words"}, {"LABEL", ""}},
         "CreateObject pos=1.00;2.00 dir=1.50 type=Tree Power=1 Desc=\"two words\" LABEL=\"\" "},
        {"no escaping",
         "Tree",
         0,
         0,
         0,
         {{"a", "x\"y z"}, {"desc", "q\"q"}},
         "CreateObject pos=0.00;0.00 dir=0.00 type=Tree a=x\"y z desc=\"q\"q\" "},
    };
    for (const LineCase& c : cases) {
        auto obj = MakeObject(cats->FindCat(c.cat), c.x, c.y, c.dir, c.props);
        EXPECT_EQ(SceneObjectLine(*obj, &quoted), c.expected) << c.what;
    }
}

// An empty document gives no lines. An object with no category is left out and the rest keep
// document order. A null quoted list quotes nothing, so desc=x stays bare.
TEST(SceneExport, SkipsObjectsWithoutCategoryAndKeepsOrder) {
    auto cats = MakeCats({"A", "B"});
    TMapDocument doc;
    EXPECT_TRUE(ExportSceneLines(doc, nullptr).empty());

    Put(doc, cats->FindCat("A"), 1, 1, 0);
    Put(doc, nullptr, 2, 2, 0, {{"k", "v"}});
    Put(doc, cats->FindCat("B"), 3, 3, 0, {{"desc", "x"}});
    const auto lines = ExportSceneLines(doc, nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "CreateObject pos=1.00;1.00 dir=0.00 type=A ");
    EXPECT_EQ(lines[1], "CreateObject pos=3.00;3.00 dir=0.00 type=B desc=x ");
}

} // namespace
