/*
 * Checks the list of property names marked quoted that a catalogue load builds: which elements add
 * a name, in which order and case it is kept, and that each load starts the list empty. It also
 * checks how the list's look-up compares names. The fixture subclass copies the list out so that
 * whole contents can be compared at once.
 */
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

// Only quoted="1" exactly records a name; yes, 11, a leading blank and an empty value do not. A
// name already present in another case is not added again, so NAME and script leave the first
// spellings in place. The Unused set applies to no category, so ghost is never recorded.
TEST_F(QuotedNames, OnceInTheCaseFirstMetOnlyForExactlyOne) {
    ASSERT_EQ(Load(Catalogue(
                  "<S><ApplyFor cats=\"B\"/><Optional name=\"Script\" value=\"\" quoted=\"1\"/></S>"
                  "<Unused><Property name=\"ghost\" value=\"\" quoted=\"1\"/></Unused>",
                  "<A radius=\"1\"><Property name=\"name\" value=\"\" quoted=\"1\"/>"
                  "<Property name=\"a\" value=\"\" quoted=\"yes\"/><Property name=\"b\" value=\"\" "
                  "quoted=\"11\"/>"
                  "<Property name=\"c\" value=\"\" quoted=\" 1\"/><Property name=\"d\" value=\"\" "
                  "quoted=\"\"/></A>"
                  "<B radius=\"1\"><Property name=\"NAME\" value=\"\" quoted=\"1\"/>"
                  "<Optional name=\"script\" value=\"\" quoted=\"1\"/></B>")),
              "");
    // The set for B comes first, so Script is met before A's own name.
    EXPECT_EQ(Quoted(), (std::vector<std::string>{"Script", "name"}));
}

// The name is recorded as the Stray element is read, before that element fails. The failure then
// ends A's elements, so late is neither recorded nor stored.
TEST_F(QuotedNames, RecordedEvenWhenTheElementFailsRightAfter) {
    ASSERT_EQ(Load(Catalogue("",
                             "<A radius=\"1\"><Stray name=\"early\" value=\"\" quoted=\"1\"/>"
                             "<Property name=\"late\" value=\"\" quoted=\"1\"/></A>")),
              "");
    EXPECT_EQ(Quoted(), (std::vector<std::string>{"early"}));
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"Blad podczas przetwarzania: early"}));
    EXPECT_EQ(Cat("A")->PropList.Count(), 0);
}

// A list filled before the load is replaced by an empty one, even for an empty catalogue with that
// image removed. The load still sets both header texts on the host.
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

// The look-up ignores case as Unicode folds it: ASCII names, Polish letters, and letters
// outside ASCII that fold to ASCII ones (the Kelvin sign to k, the long s to s).
TEST(QuotedLookUp, CaseFoldedWhateverTheLetters) {
    // IndexOf matches whole names only, with no prefix, suffix or accent folding. So des, descs,
    // zazolc and d with an accented e all give -1, as does the empty name.
    TQuotedProps quoted;
    for (const char* n : {"desc", "Zażółć", "\u212A", "ſ", "Script"}) quoted.Add(n);
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"desc", 0},   {"DESC", 0},    {"Desc", 0}, {"des", -1},       {"descs", -1}, {"ZAŻÓŁĆ", 1},
        {"zażółć", 1}, {"zazolc", -1}, {"k", 2},    {"K", 2},          {"\u212A", 2}, {"s", 3},
        {"S", 3},      {"script", 4},  {"", -1},    {"d\u00E9sc", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(quoted.IndexOf(c.name), c.index) << c.name;
}
