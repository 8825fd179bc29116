// Catalogues nested far deeper than any real one: loading must neither exhaust the
// stack nor slow down with the depth.
#include "tests/editor/formats/CatalogueTestSupport.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

using DeepNesting = CatalogueTest;

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * size_t(times));
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST_F(DeepNesting, AMenuOfManyLevelsBuildsEveryBranch) {
    const int depth = 200000;
    ASSERT_EQ(Load(Catalogue("", "<a title=\"A\" radius=\"1\"/>",
                             Repeat("<Node title=\"n\">", depth) + "<Item name=\"a\"/>" +
                                 Repeat("</Node>", depth) + "<Item name=\"a\"/>")),
              "");
    ASSERT_EQ(host.Nodes.size(), size_t(depth) + 2);
    const FakeNode& deepest = host.Nodes[size_t(depth)];
    EXPECT_EQ(deepest.Data, Cat("a"));
    int levels = 0;
    for (const FakeNode* p = deepest.Parent; p; p = p->Parent) ++levels;
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(host.Nodes.back().Parent, nullptr);
}

TEST_F(DeepNesting, ALongChainOfIncludesIsReadToItsEnd) {
    const int length = 100000;
    std::string sets;
    for (int i = 0; i < length; ++i)
        sets += "<S" + std::to_string(i) + "><Include name=\"S" + std::to_string(i + 1) +
                "\"/></S" + std::to_string(i) + ">";
    sets += "<S" + std::to_string(length) +
            "><Property name=\"end\" value=\"1\"/>"
            "<Include name=\"S0\"/></S" +
            std::to_string(length) + ">";
    ASSERT_EQ(Load(Catalogue(sets,
                             "<a radius=\"1\"><Include name=\"S0\"/>"
                             "<Property name=\"own\" value=\"2\"/></a>")),
              "");
    EXPECT_EQ(Props(Cat("a")->PropList), "end=1 own=2");
    // The cycle back to the first set is found at the far end of the chain.
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"Blad podczas przetwarzania: S0"}));
}

} // namespace
