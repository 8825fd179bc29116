#include "tests/editor/formats/CatalogueTestSupport.h"
#include "editor/core/model/EditorState.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

class QuotedNames : public CatalogueTest {
protected:
    std::vector<std::string> Quoted() const {
        std::vector<std::string> out;
        for (int i = 0; i < catalogue.QuotedProps->Count(); ++i)
            out.push_back((*catalogue.QuotedProps)[i]);
        return out;
    }
};

TEST_F(QuotedNames, OnceInTheCaseFirstMetOnlyForExactlyOne) {
    ASSERT_EQ(Load(Catalogue(
        "<S><ApplyFor cats=\"B\"/><Optional name=\"Script\" value=\"\" quoted=\"1\"/></S>"
        "<Unused><Property name=\"ghost\" value=\"\" quoted=\"1\"/></Unused>",
        "<A radius=\"1\"><Property name=\"name\" value=\"\" quoted=\"1\"/>"
        "<Property name=\"a\" value=\"\" quoted=\"yes\"/><Property name=\"b\" value=\"\" quoted=\"11\"/>"
        "<Property name=\"c\" value=\"\" quoted=\" 1\"/><Property name=\"d\" value=\"\" quoted=\"\"/></A>"
        "<B radius=\"1\"><Property name=\"NAME\" value=\"\" quoted=\"1\"/>"
        "<Optional name=\"script\" value=\"\" quoted=\"1\"/></B>")), "");
    // The set for B comes first, so Script is met before A's own name.
    EXPECT_EQ(Quoted(), (std::vector<std::string>{"Script", "name"}));
}

TEST_F(QuotedNames, RecordedEvenWhenTheElementFailsRightAfter) {
    ASSERT_EQ(Load(Catalogue("",
        "<A radius=\"1\"><Stray name=\"early\" value=\"\" quoted=\"1\"/>"
        "<Property name=\"late\" value=\"\" quoted=\"1\"/></A>")), "");
    EXPECT_EQ(Quoted(), (std::vector<std::string>{"early"}));
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"Blad podczas przetwarzania: early"}));
    EXPECT_EQ(Cat("A")->PropList.Count(), 0);
}

TEST_F(QuotedNames, CreatedEmptyByEveryLoading) {
    catalogue.QuotedProps = std::make_unique<TQuotedProps>();
    catalogue.QuotedProps->Add("stale");
    data.Remove("special_img/nothing.png");
    Load(Catalogue("", ""));
    ASSERT_TRUE(catalogue.QuotedProps);
    EXPECT_EQ(catalogue.QuotedProps->Count(), 0);
    EXPECT_EQ(host.Header0, "Nazwa");
    EXPECT_EQ(host.Header1, "Wartość");
}

} // namespace
