/*
 * Checks how the Categories_menu part becomes the host's tree. Each Node becomes a branch under
 * its title and each Item a leaf tied to the category it names, added depth first in document
 * order. An Item naming no known category is reported through ReportError and skipped, and the
 * loading still goes on to its end.
 */
#include "tests/editor/formats/CatalogueTestSupport.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

using CategoryTree = CatalogueTest;

const char* const kTreeCats =
    "<a title=\"Ąa\" radius=\"1\"/><b title=\"Bb\" radius=\"1\"/><c title=\"Cc\" radius=\"1\"/>";

// Only Node and Item count: the Item nested in Item b and the Other element add nothing, an empty
// Node is still a branch, and c appears twice.
TEST_F(CategoryTree, DepthFirstInDocumentOrderLeavesCarryTheirCategory) {
    ASSERT_EQ(Load(Catalogue("", kTreeCats,
                             "<Item name=\"c\"/>"
                             "<Node title=\"Jeden\"><Item name=\"b\"><Item name=\"a\"/></Item>"
                             "<Node title=\"Dwa\"><Item name=\"a\"/></Node><Other "
                             "name=\"a\"/><Item name=\"c\"/></Node>"
                             "<Node title=\"Pusty\"/><Item name=\"a\"/>")),
              "");
    EXPECT_EQ(host.Outline(),
              (std::vector<std::string>{"Cc [c]", "Jeden", "  Bb [b]", "  Dwa", "    Ąa [a]",
                                        "  Cc [c]", "Pusty", "Ąa [a]"}));
    EXPECT_EQ(host.Nodes[0].Data, Cat("c"));
    EXPECT_EQ(host.Nodes[1].Data, nullptr);
    EXPECT_TRUE(host.Reports.empty());
    // Branches are logged, leaves only shown as the caption.
    EXPECT_EQ(std::count(host.Lines.begin(), host.Lines.end(), "Tworzenie gałęzi: \"Dwa\"..."), 1);
    // Two captions for a, from the leaves under Dwa and at the end; the a inside Item b and the
    // Other element give none.
    EXPECT_EQ(std::count(host.Captions.begin(), host.Captions.end(), "Tworzenie elementu: \"a\""),
              2);
}

TEST_F(CategoryTree, AnItemWithoutCategoryIsReportedAndTheTreeGoesOn) {
    // "A" differs from "a" only in case and still misses, and an Item without a name looks up "".
    ASSERT_EQ(Load(Catalogue("", kTreeCats,
                             "<Node title=\"N\"><Item name=\"zz\"/><Item name=\"A\"/><Item/><Item "
                             "name=\"a\"/></Node>"
                             "<Item name=\"b\"/>")),
              "");
    EXPECT_EQ(host.Outline(), (std::vector<std::string>{"N", "  Ąa [a]", "Bb [b]"}));
    ASSERT_EQ(host.Reports.size(), 3u);
    const std::string expected[] = {"zz", "A", ""};
    for (size_t i = 0; i < 3; ++i) {
        // rfind at 0 tests the prefix event|action| that FakeHost writes.
        EXPECT_EQ(host.Reports[i].rfind(
                      "FormCreate|Creating items list element named: " + expected[i] + "|", 0),
                  0u)
            << host.Reports[i];
        // The internal message names the category that is missing.
        EXPECT_NE(host.Reports[i].find("\"" + expected[i] + "\""), std::string::npos);
    }
    EXPECT_EQ(host.Hidden, 1);
}

} // namespace
