/*
 * Checks ConfirmObject, which applies the panel's category name, position, heading and property
 * texts to the selected object in that order, stopping at the first text it cannot convert, and
 * the texts the panel shows for properties and headings. A scoped format setting fixes the decimal
 * separator that the heading is parsed and printed with.
 */
#include "ViewFixture.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/view/PanelLogic.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

// The tank category is added to CatsList only if it is not there already; the selected object
// starts without a category at (1, 2), heading 0.25, with one property.
class ConfirmTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        auto c = std::make_unique<TCCat>();
        c->Name = "tank";
        tank = cats.FindCat("tank") ? cats.FindCat("tank") : cats.Add(std::move(c));
        obj = Place(nullptr, 1, 2, 0.25f);
        obj->Props->SetProp("old", "x");
        editor.Document.Select(obj);
    }
    TCatsList& cats = *editor.Catalogue.CatsList;
    TCCat* tank = nullptr;
    TCObject* obj = nullptr;
    vcl::ScopedFormatSettings fs{','};
};

// The position takes a '.' even under a decimal comma while the heading takes the comma; a
// repeated name keeps its first place with the last value, and an empty name is kept.
TEST_F(ConfirmTest, StoresEverythingAndMergesDuplicateNames) {
    ConfirmObject(cats, editor.Document, "tank", "12.5;-3", "1,5",
                  {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"", ""}});
    EXPECT_EQ(obj->Cat, tank);
    EXPECT_FLOAT_EQ(obj->Pos.X, 12.5f);
    EXPECT_FLOAT_EQ(obj->Pos.Y, -3);
    EXPECT_FLOAT_EQ(obj->Dir, 1.5f);
    ASSERT_EQ(obj->Props->Count(), 3);
    EXPECT_EQ(obj->Props->Items(0).Name, "a");
    EXPECT_EQ(obj->Props->Items(0).Value, "3");
    EXPECT_EQ(obj->Props->Items(1).Name, "b");
    EXPECT_EQ(obj->Props->Items(2).Name, "");
    EXPECT_EQ(DirText(obj->Dir), "1,50");
}

TEST_F(ConfirmTest, MalformedTextsStopAfterTheStepsBefore) {
    // Bad position: only the category has been taken.
    EXPECT_THROW(ConfirmObject(cats, editor.Document, "tank", "12.5", "1,5", {{"a", "1"}}),
                 vcl::EConvertError);
    EXPECT_EQ(obj->Cat, tank);
    EXPECT_FLOAT_EQ(obj->Pos.X, 1);
    EXPECT_FLOAT_EQ(obj->Dir, 0.25f);
    // The properties stay as they were, since their step comes last.
    EXPECT_EQ(obj->Props->Items(0).Name, "old");
    // A heading with '.' under a decimal comma is no number: category and position taken.
    EXPECT_THROW(ConfirmObject(cats, editor.Document, "Tank", "5;6", "1.5", {{"a", "1"}}),
                 vcl::EConvertError);
    EXPECT_EQ(obj->Cat, nullptr); // case counts
    EXPECT_FLOAT_EQ(obj->Pos.X, 5);
    EXPECT_FLOAT_EQ(obj->Dir, 0.25f);
    EXPECT_EQ(obj->Props->Count(), 1);
}

// Under a '.' separator headings print with two decimals.
TEST(PanelTextTest, OptionalItemAndHeadingTexts) {
    vcl::ScopedFormatSettings fs('.');
    EXPECT_EQ(OptItemText({"team", "2"}), "team = 2");
    EXPECT_EQ(DirText(0.0f), "0.00");
    EXPECT_EQ(DirText(1.75f), "1.75");
}
