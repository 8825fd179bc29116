// Category fields: kind words, pictures, duplicate tags; a catalogue cut short.
#include "tests/editor/formats/CatalogueTestSupport.h"
#include "editor/core/model/EditorState.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

using Categories = CatalogueTest;

// Kind words match exactly: bot, build, alien, portable and decor give 1 to 5, while "Bot",
// "marker" and a missing kind give 0.
TEST_F(Categories, KindWordsCompareWithCase) {
    ASSERT_EQ(Load(Catalogue("",
                             "<a radius=\"1\" kind=\"bot\"/><b radius=\"1\" kind=\"build\"/><c "
                             "radius=\"1\" kind=\"alien\"/>"
                             "<d radius=\"1\" kind=\"portable\"/><e radius=\"1\" "
                             "kind=\"decor\"/><f radius=\"1\" kind=\"Bot\"/>"
                             "<g radius=\"1\" kind=\"marker\"/><h radius=\"0.25\"/>")),
              "");
    // In list order, which follows the elements a to h.
    std::vector<int> kinds;
    for (int i = 0; i < catalogue.CatsList->Count(); ++i)
        kinds.push_back(catalogue.CatsList->Items(i)->Kind);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_EQ(Cat("h")->Radius, 0.25f);
}

// A category's picture comes from items_img under its tag name; own.png and own2.png exist,
// plain.png and other.png do not.
TEST_F(Categories, CategoriesWithoutPictureShareOnePlaceholder) {
    data.Picture("items_img/own.png", Qt::blue);
    data.Picture("items_img/own2.png", Qt::green);
    ASSERT_EQ(
        Load(Catalogue(
            "",
            "<own radius=\"1\"/><plain radius=\"1\"/><own2 radius=\"1\"/><other radius=\"1\"/>")),
        "");
    ASSERT_TRUE(catalogue.NoImagePicture);
    // Pointer comparison: both categories without a file hold the one shared placeholder object,
    // not copies of it.
    EXPECT_EQ(Cat("plain")->Picture, catalogue.NoImagePicture);
    EXPECT_EQ(Cat("other")->Picture, catalogue.NoImagePicture);
    EXPECT_NE(Cat("own")->Picture, catalogue.NoImagePicture);
    EXPECT_NE(Cat("own")->Picture, Cat("own2")->Picture);
    EXPECT_EQ(Cat("own")->Picture->pixelColor(0, 0), QColor(Qt::blue));
    // The nothing picture is a separate object loaded from special_img/nothing.png, which DataDir
    // paints gray.
    EXPECT_NE(catalogue.NothingPicture, catalogue.NoImagePicture);
    EXPECT_EQ(catalogue.NothingPicture->pixelColor(0, 0), QColor(Qt::gray));
}

// Both dup elements become categories; the name look-up, the set's ApplyFor and the menu Item each
// reach only the first.
TEST_F(Categories, TwoElementsWithOneTagMakeTwoCategoriesTheFirstWins) {
    ASSERT_EQ(Load(Catalogue("<S><ApplyFor cats=\"dup\"/><Property name=\"s\" value=\"1\"/></S>",
                             "<dup title=\"Pierwszy\" radius=\"1\" kind=\"bot\"><Property "
                             "name=\"own\" value=\"1\"/></dup>"
                             "<dup title=\"Drugi\" radius=\"2\" kind=\"decor\"><Property "
                             "name=\"two\" value=\"2\"/></dup>",
                             "<Item name=\"dup\"/>")),
              "");
    ASSERT_EQ(catalogue.CatsList->Count(), 2);
    TCCat* first = catalogue.CatsList->Items(0);
    TCCat* second = catalogue.CatsList->Items(1);
    EXPECT_EQ(Cat("dup"), first);
    // Title and kind are the second element's own, decor giving 5.
    EXPECT_EQ(second->Title, "Drugi");
    EXPECT_EQ(second->Kind, 5);
    EXPECT_EQ(Props(first->PropList), "s=1 own=1");
    // The second list holds own=1, the first element's own property, and not two=2.
    EXPECT_EQ(Props(second->PropList), "own=1");
    ASSERT_EQ(host.Nodes.size(), 1u);
    EXPECT_EQ(host.Nodes[0].Data, first);
}

// Write stores the text in code page 1250, matching the windows-1250 declaration; the titles must
// come back as the same UTF-8 text.
TEST_F(Categories, PolishTitlesAreReadFromCodePage1250) {
    ASSERT_EQ(
        Load(Catalogue("", "<z title=\"Żółć gęślą\" radius=\"1\"/>", "<Node title=\"Łąka\"/>")),
        "");
    EXPECT_EQ(Cat("z")->Title, "Żółć gęślą");
    EXPECT_EQ(host.Nodes[0].Text, "Łąka");
}

TEST_F(Categories, ACatalogueCutShortLoadsWhatWasReadBeforeTheFault) {
    std::string xml = Catalogue("", "<a title=\"A\" radius=\"1\"/><b title=\"B\" radius=\"1\"/>",
                                "<Item name=\"a\"/><Node title=\"N\"><Item name=\"b\"/></Node>");
    // find gives the start of the second Item; the 9 more characters keep "<Item nam", so the file
    // stops inside that tag.
    xml = xml.substr(0, xml.find("<Item name=\"b\"") + 9); // ends inside the second Item
    ASSERT_EQ(Load(xml), "");
    EXPECT_EQ(host.Outline().front(), "A [a]");
    EXPECT_LE(host.Outline().size(), 3u);
    // A cut here ends the loading quietly: no message, no report, and the log is hidden once, as
    // after a full load.
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(host.Reports.empty());
    EXPECT_EQ(host.Hidden, 1);
}

TEST_F(Categories, ACatalogueCutInsideTheCategoriesEndsForWantOfTheMenu) {
    std::string xml = Catalogue("", "<a radius=\"1\"/><b radius=\"1\"/><c radius=\"1\"/>");
    // Cut before "<c ", the file has no closing tags and no Categories_menu part, so the error
    // names that part.
    xml = xml.substr(0, xml.find("<c "));
    EXPECT_NE(Load(xml).find("Categories_menu"), std::string::npos);
    EXPECT_EQ(catalogue.CatsList->Count(), 2);
    // An ending error leaves the log window shown.
    EXPECT_EQ(host.Hidden, 0);
}

} // namespace

namespace {

// The sample catalogue shipped with the editor loads without a single complaint.
TEST_F(Categories, TheSampleDataLoadsCleanly) {
    StartEditor(editor, host, VORBANE_SOURCE_DIR "/data/");
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_TRUE(host.Reports.empty());
    EXPECT_EQ(host.Hidden, 1);
    // Kind runs from 0 to 5, so the sample must use all six kinds at least once.
    int kinds[6] = {};
    int own = 0;
    for (int i = 0; i < catalogue.CatsList->Count(); ++i) {
        ++kinds[catalogue.CatsList->Items(i)->Kind];
        // The comparison adds 1 for each category with a picture of its own.
        own += catalogue.CatsList->Items(i)->Picture != catalogue.NoImagePicture;
    }
    for (int k = 0; k < 6; ++k) EXPECT_GT(kinds[k], 0) << "kind " << k;
    EXPECT_GT(own, 0);
    // Some, but not all, categories have their own picture.
    EXPECT_LT(own, catalogue.CatsList->Count());
    EXPECT_GT(catalogue.QuotedProps->Count(), 0);
    EXPECT_EQ(editor.Document.Relief().size(), QSize(161, 161));
    // Every category appears in the tree once.
    int leaves = 0;
    for (const FakeNode& n : host.Nodes) leaves += n.Data != nullptr;
    EXPECT_EQ(leaves, catalogue.CatsList->Count());
}

} // namespace
