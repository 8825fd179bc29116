// Every error that ends the loading: the step it ends in and what stays set up.
#include <functional>
#include "editor/core/model/EditorState.h"
#include "tests/editor/formats/CatalogueTestSupport.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

// The set gives A the property s through ApplyFor.
const std::string kSets = "<S><ApplyFor cats=\"A\"/><Property name=\"s\" value=\"1\"/></S>";
const std::string kCats =
    "<A title=\"Ąa\" radius=\"1\" kind=\"bot\"/><B title=\"Bb\" radius=\"2.5\"/>";
const std::string kMenu = "<Item name=\"A\"/>";

std::string WithCats(const std::string& cats) { return Catalogue(kSets, cats, kMenu); }
std::string WithSets(const std::string& sets) { return Catalogue(sets, kCats, kMenu); }
std::string Good() { return Catalogue(kSets, kCats, kMenu); }
// Cuts from <part> through </part>; "</" and ">" add 3 to the name, so for info b lands just past
// the 7-character "</info>". The closing '>' keeps Categories from matching Categories_menu.
std::string Without(const std::string& part) {
    std::string xml = Good();
    const size_t a = xml.find("<" + part + ">");
    const size_t b = xml.find("</" + part + ">") + part.size() + 3;
    return xml.erase(a, b - a);
}
// Builds the set with the given ApplyFor list, to see how far the list is read.
std::string CatsFor(const std::string& cats) {
    return WithSets("<S><ApplyFor cats=\"" + cats + "\"/><Property name=\"s\" value=\"1\"/></S>");
}

// The log lines each step writes first; LastLine says which step the error ended in.
const char* const kStep2 = "Czytanie głównego pliku XML danych obiektów...";
const char* const kStep4 = "Ładowanie specjalnych obrazków...";
const char* const kStep5 = "Ładowanie danych kategorii...";
const char* const kStep6 = "Ładowanie właściwości załączanych";
const char* const kStep8 = "Tworzenie menu kategorii...";
const char* const kStep9 = "Kończenie ładowania...";

struct EndCase {
    const char* Name;
    std::function<std::string(const DataDir&)> Setup; // returns items.xml, "" = no file
    const char* LastLine;
    // An empty text is found in any message, so "" only checks that an error came.
    const char* InError;                       // part of the error text
    std::function<void(const TEditor&)> Check; // what remains
};

// Errors before the picture step leave both placeholders unset.
void NoPlaceholders(const TEditor& editor) {
    EXPECT_FALSE(editor.Catalogue.NothingPicture);
    EXPECT_FALSE(editor.Catalogue.NoImagePicture);
}
// B is in the list as the second entry with its name and title but kind 0, radius 0 and no
// picture; A before it is complete with the shared placeholder.
void BrokenBInList(const TEditor& editor) {
    ASSERT_EQ(editor.Catalogue.CatsList->Count(), 2);
    EXPECT_EQ(editor.Catalogue.CatsList->Items(0)->Radius, 1.0f);
    EXPECT_EQ(editor.Catalogue.CatsList->Items(0)->Picture, editor.Catalogue.NoImagePicture);
    const TCCat* b = editor.Catalogue.CatsList->Items(1);
    EXPECT_EQ(b->Name, "B");
    EXPECT_EQ(b->Title, "Bb");
    EXPECT_EQ(b->Kind, 0);
    EXPECT_EQ(b->Radius, 0.0f);
    EXPECT_FALSE(b->Picture);
}
// Names are joined with no separator, so "s" means exactly one property, s.
std::string PropsOfA(const TEditor& editor) {
    std::string s;
    for (int i = 0; i < editor.Catalogue.CatsList->Items(0)->PropList.Count(); ++i)
        s += editor.Catalogue.CatsList->Items(0)->PropList.Items(i).Name;
    return s;
}

// Each case sets up one fault and checks the step it stops in, the error text and what stays.
TEST(LoadingEnds, InTheStepOfItsCause) {
    const EndCase cases[] = {
        {"no items.xml", [](const DataDir&) { return ""; }, kStep2, "items.xml", NoPlaceholders},
        {"no info", [](const DataDir&) { return Without("info"); }, kStep2, "info", NoPlaceholders},
        {"no PhotoFormat", [](const DataDir&) { return Catalogue(kSets, kCats, kMenu, ""); },
         kStep2, "PhotoFormat", NoPlaceholders},
        {"no extension",
         [](const DataDir&) { return Catalogue(kSets, kCats, kMenu, "<PhotoFormat/>"); }, kStep4,
         "",
         [](const TEditor& editor) {
             // Without an extension the nothing picture is made but stays empty, and the loading
             // ends before the no-image one.
             ASSERT_TRUE(editor.Catalogue.NothingPicture);
             EXPECT_TRUE(editor.Catalogue.NothingPicture->isNull());
             EXPECT_FALSE(editor.Catalogue.NoImagePicture);
         }},
        {"unknown suffix",
         [](const DataDir& d) {
             // The file exists, so the error comes from the unknown suffix, not from a missing
             // file.
             d.Bytes("special_img/nothing.qqz", "x");
             return Catalogue(kSets, kCats, kMenu, "<PhotoFormat extension=\".qqz\"/>");
         },
         kStep4, "qqz",
         [](const TEditor& editor) { EXPECT_TRUE(editor.Catalogue.NothingPicture->isNull()); }},
        {"nothing missing",
         [](const DataDir& d) {
             d.Remove("special_img/nothing.png");
             return Good();
         },
         kStep4, "nothing.png",
         [](const TEditor& editor) {
             EXPECT_TRUE(editor.Catalogue.NothingPicture->isNull());
             EXPECT_FALSE(editor.Catalogue.NoImagePicture);
         }},
        {"noimg unreadable",
         [](const DataDir& d) {
             // The nothing picture loads; the no-image one is made but empty, and the step ends
             // before any category is read.
             d.Bytes("special_img/noimg.png", "not a picture");
             return Good();
         },
         kStep4, "",
         [](const TEditor& editor) {
             EXPECT_FALSE(editor.Catalogue.NothingPicture->isNull());
             ASSERT_TRUE(editor.Catalogue.NoImagePicture);
             EXPECT_TRUE(editor.Catalogue.NoImagePicture->isNull());
             EXPECT_EQ(editor.Catalogue.CatsList->Count(), 0);
         }},
        {"no Categories", [](const DataDir&) { return Without("Categories"); }, kStep5,
         "Categories",
         [](const TEditor& editor) { EXPECT_EQ(editor.Catalogue.CatsList->Count(), 0); }},
        {"radius missing",
         [](const DataDir&) {
             // The missing radius ends step 5 at B, so C is never added.
             return WithCats("<A radius=\"1\"/><B title=\"Bb\"/><C radius=\"1\"/>");
         },
         kStep5, "''", BrokenBInList},
        {"radius empty",
         [](const DataDir&) { return WithCats("<A radius=\"1\"/><B title=\"Bb\" radius=\"\"/>"); },
         kStep5, "''", BrokenBInList},
        {"radius malformed",
         [](const DataDir&) {
             // The trailing m fails the whole value rather than reading 2.5.
             return WithCats("<A radius=\"1\"/><B title=\"Bb\" radius=\"2.5m\"/>");
         },
         kStep5, "2", BrokenBInList},
        {"category picture unreadable",
         [](const DataDir& d) {
             // A file that exists but cannot be read gives B an empty picture of its own instead
             // of the placeholder, after its radius was read.
             d.Bytes("items_img/B.png", "junk");
             return Good();
         },
         kStep5, "",
         [](const TEditor& editor) {
             ASSERT_EQ(editor.Catalogue.CatsList->Count(), 2);
             const TCCat* b = editor.Catalogue.CatsList->Items(1);
             EXPECT_EQ(b->Radius, 2.5f);
             ASSERT_TRUE(b->Picture);
             EXPECT_NE(b->Picture, editor.Catalogue.NoImagePicture);
             EXPECT_TRUE(b->Picture->isNull());
         }},
        {"no Props_inc", [](const DataDir&) { return Without("Props_inc"); }, kStep6, "Props_inc",
         [](const TEditor& editor) {
             // Categories remain, but no set reached A.
             EXPECT_EQ(editor.Catalogue.CatsList->Count(), 2);
             EXPECT_EQ(PropsOfA(editor), "");
         }},
        {"unknown cats name", [](const DataDir&) { return CatsFor("A,Q"); }, kStep6, "\"Q\"",
         [](const TEditor& editor) { EXPECT_EQ(PropsOfA(editor), "s"); }},
        {"blank after comma", [](const DataDir&) { return CatsFor("A, B"); }, kStep6, "\" B\"",
         [](const TEditor& editor) { EXPECT_EQ(PropsOfA(editor), "s"); }},
        {"two commas", [](const DataDir&) { return CatsFor("A,,B"); }, kStep6, "\"\"",
         [](const TEditor& editor) {
             // The empty name between the commas stops the list after A, so B never gets s.
             EXPECT_EQ(PropsOfA(editor), "s");
             EXPECT_EQ(editor.Catalogue.CatsList->Items(1)->PropList.Count(), 0);
         }},
        {"leading comma", [](const DataDir&) { return CatsFor(",A"); }, kStep6, "\"\"",
         [](const TEditor& editor) { EXPECT_EQ(PropsOfA(editor), ""); }},
        {"no Categories_menu", [](const DataDir&) { return Without("Categories_menu"); }, kStep8,
         "Categories_menu",
         [](const TEditor& editor) {
             // The sets were applied, but the view is not yet set, which happens only in the last
             // step.
             EXPECT_EQ(PropsOfA(editor), "s");
             EXPECT_EQ(editor.View.ViewX2, 0.0f);
         }},
        {"defmap missing",
         [](const DataDir& d) {
             d.Remove("defmap.bmp");
             return Good();
         },
         kStep9, "defmap.bmp",
         [](const TEditor& editor) {
             // The view bounds are set before the relief fails to load.
             EXPECT_EQ(editor.View.ViewX1, -400.0f);
             EXPECT_EQ(editor.View.ViewY1, -400.0f);
             EXPECT_EQ(editor.View.ViewX2, 400.0f);
             EXPECT_EQ(editor.View.ViewY2, 400.0f);
             EXPECT_TRUE(editor.Document.Relief().isNull());
         }},
        {"defmap unreadable",
         [](const DataDir& d) {
             // Bytes that are no readable bitmap leave the relief empty.
             d.Bytes("defmap.bmp", "BMxx");
             return Good();
         },
         kStep9, "", [](const TEditor& editor) { EXPECT_TRUE(editor.Document.Relief().isNull()); }},
    };
    // Each case gets a fresh editor, folder and host; SCOPED_TRACE names the case in any failure.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TEditor editor;
        DataDir data;
        FakeHost host;
        const std::string xml = c.Setup(data);
        // An empty Setup result leaves items.xml unwritten.
        if (!xml.empty()) data.Write(xml);
        std::string error;
        try {
            StartEditor(editor, host, data.Dir());
        } catch (const std::exception& e) {
            error = e.what();
        }
        // Every case must end in an error.
        ASSERT_FALSE(error.empty());
        EXPECT_NE(error.find(c.InError), std::string::npos) << error;
        ASSERT_FALSE(host.Lines.empty());
        EXPECT_EQ(host.Lines.back(), c.LastLine);
        EXPECT_EQ(host.Hidden, 0); // the log window stays shown
        // Whatever a later step would create is there, empty, for the commands that follow.
        ASSERT_TRUE(editor.Document.IsOpen());
        EXPECT_TRUE(editor.Document.Objects().empty());
        ASSERT_TRUE(editor.Document.IsOpen()); // with its relief
        ASSERT_TRUE(editor.Catalogue.QuotedProps);
        c.Check(editor);
    }
}

TEST(LoadingEnds, ACompleteLoadingLogsEveryStepAndHidesTheLog) {
    TEditor editor;
    DataDir data;
    FakeHost host;
    data.Write(Good());
    StartEditor(editor, host, data.Dir());
    // Every step logs its line in order, ending with the completion line.
    EXPECT_EQ(host.Lines, (std::vector<std::string>{
                              "Przygotowywanie programu do działania...", kStep2, kStep4, kStep5,
                              kStep6, "Ładowanie załączonych i podstawowych właściwości...", kStep8,
                              kStep9, "Ukończono ładowanie danych."}));
    // One caption for the set S, one per category and one per leaf of the menu.
    EXPECT_EQ(host.Captions,
              (std::vector<std::string>{
                  "Ładowanie właściwości załączanej: S", "Ładowanie właściwości kategorii: A",
                  "Ładowanie właściwości kategorii: B", "Tworzenie elementu: \"A\""}));
    // Hidden once, only when the loading completes.
    EXPECT_EQ(host.Hidden, 1);
    // The relief is the 161 by 161 bitmap DataDir writes.
    EXPECT_EQ(editor.Document.Relief().size(), QSize(161, 161));
    EXPECT_EQ(editor.View.Scale, 1.0);
    // The view ends with scale 1 and the bound 400, the same bound the defmap case shows.
    EXPECT_EQ(editor.View.ViewY2, 400.0f);
}

} // namespace
