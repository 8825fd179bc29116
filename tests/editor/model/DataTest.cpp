/*
 * Checks the basic model containers and the editor's start state. TPropsList keeps names in the
 * order they were first set and compares them case-sensitively. TCatsList finds the first exact
 * name, and TQuotedProps looks names up ignoring case. Fresh TCCat, TCObject and TEditor objects
 * hold empty or zero values. An index outside a list raises vcl::EListError, with the index in the
 * message.
 */
#include <gtest/gtest.h>

#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "platform/Exceptions.h"

using namespace orvan;

namespace {

// Joins every item as name=value; in list order, so one string comparison checks order and
// contents together. An empty list gives an empty string.
std::string Dump(const TPropsList& l) {
    std::string s;
    for (int i = 0; i < l.Count(); ++i) s += l.Items(i).Name + "=" + l.Items(i).Value + ";";
    return s;
}

TEST(PropsList, SetPropKeepsFirstPlaceAndTellsCaseApart) {
    TPropsList l;
    EXPECT_EQ(l.IndexOf("a"), -1);
    l.SetProp("a", "1");
    l.SetProp("b", "2");
    // Setting a name that already exists replaces its value in place, so a stays at index 0 with
    // value 3. A differs only in case, so it is appended as a third item.
    l.SetProp("a", "3");
    l.SetProp("A", "4");
    EXPECT_EQ(Dump(l), "a=3;b=2;A=4;");
    EXPECT_EQ(l.IndexOf("A"), 2);
    EXPECT_EQ(l.IndexOf("B"), -1);
}

TEST(PropsList, IndexOutsideTheListIsAListError) {
    TPropsList l;
    l.SetProp("x", "");
    try {
        // With one item, index 1 is the first one out of range, and the message carries that
        // index.
        l.Items(1);
        FAIL();
    } catch (const vcl::EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW(l.Items(-1), vcl::EListError);
    EXPECT_THROW(l.Delete(3), vcl::EListError);
    // Deleting the only valid index leaves the list empty.
    l.Delete(0);
    EXPECT_EQ(l.Count(), 0);
}

TEST(CatsList, FindCatGivesTheFirstExactName) {
    TCatsList cats;
    EXPECT_EQ(cats.FindCat("tree"), nullptr);
    auto add = [&](const std::string& name, const std::string& title) {
        auto c = std::make_unique<TCCat>();
        c->Name = name;
        c->Title = title;
        return cats.Add(std::move(c));
    };
    // The pointer that Add returns is kept so the test can show that FindCat returns this object,
    // not the later duplicate with the same name.
    TCCat* first = add("tree", "1");
    add("Tree", "2");
    add("tree", "3");
    EXPECT_EQ(cats.FindCat("tree"), first);
    EXPECT_EQ(cats.FindCat("Tree")->Title, "2");
    // An all-capitals name matches none of the three entries, so the lookup is exact in case.
    EXPECT_EQ(cats.FindCat("TREE"), nullptr);
    EXPECT_EQ(cats.Count(), 3);
}

TEST(Category, StartsEmpty) {
    TCCat c;
    EXPECT_EQ(c.Name, "");
    EXPECT_EQ(c.Title, "");
    EXPECT_EQ(c.Kind, 0);
    EXPECT_EQ(c.Radius, 0.0f);
    EXPECT_FALSE(c.Picture);
    EXPECT_EQ(c.PropList.Count() + c.OptList.Count(), 0);
    TCObject o;
    EXPECT_EQ(o.Cat, nullptr);
    EXPECT_EQ(o.Pos.X, 0.0f);
    EXPECT_EQ(o.Pos.Y, 0.0f);
    EXPECT_EQ(o.Dir, 0.0f);
}

TEST(QuotedProps, LookUpIgnoresCase) {
    TQuotedProps q;
    EXPECT_EQ(q.IndexOf("x"), -1);
    q.Add("text");
    q.Add("Łódź");
    // Case folding also covers non-ASCII letters, while a prefix alone still gives -1.
    EXPECT_EQ(q.IndexOf("TEXT"), 0);
    EXPECT_EQ(q.IndexOf("łÓDŹ"), 1);
    EXPECT_EQ(q.IndexOf("tex"), -1);
}

// Every run of the editor starts from these, before catalogue loading.
TEST(EditorState, AFreshEditorHoldsTheStartValues) {
    const TEditor e;
    EXPECT_EQ(e.View.Scale, 1.0);
    EXPECT_EQ(e.View.ViewX1, 0.0f);
    EXPECT_EQ(e.View.ViewY1, 0.0f);
    EXPECT_EQ(e.View.ViewX2, 0.0f);
    EXPECT_EQ(e.View.ViewY2, 0.0f);
    EXPECT_FALSE(e.View.Panning);
    EXPECT_EQ(e.Document.Selected(), nullptr);
    EXPECT_FALSE(e.Document.IsOpen());
    EXPECT_TRUE(e.Document.Relief().isNull());
    EXPECT_FALSE(e.Catalogue.QuotedProps);
    EXPECT_EQ(e.Document.ReliefPath(), "");
    EXPECT_EQ(e.View.LastWaitText, "");
    EXPECT_EQ(e.View.CursorWorld.X, 0.0f);
    EXPECT_EQ(e.View.PanLast, QPoint(0, 0));
    // The catalogue's category list exists from the start, empty, so code can add categories
    // without creating the list first.
    ASSERT_NE(e.Catalogue.CatsList, nullptr);
    EXPECT_EQ(e.Catalogue.CatsList->Count(), 0);
}

} // namespace
