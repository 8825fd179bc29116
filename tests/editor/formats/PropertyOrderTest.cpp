// The order and values of a category's properties from sets, Includes and own elements.
#include "tests/editor/formats/CatalogueTestSupport.h"

using namespace orvan;

using namespace cataloguetest;

namespace {

using PropertyOrder = CatalogueTest;

// Sets that name a category in ApplyFor are read first, in the order they appear, and the
// category's own elements after them. A name keeps the position where it was first met and takes
// the last value written. For A, team is placed second by S1 and then overwritten by A's own
// team=a. The name own is first added after s2 and later set to a2. B is named only by S1, so it
// gets S1's two properties alone.
TEST_F(PropertyOrder, SetsFirstThenOwnElementsFirstPositionLastValue) {
    ASSERT_EQ(Load(Catalogue(
                  "<S1><ApplyFor cats=\"A,B\"/><Property name=\"hp\" value=\"1\"/>"
                  "<Property name=\"team\" value=\"s1\"/><Optional name=\"o\" value=\"x\"/></S1>"
                  "<S2><ApplyFor cats=\"A\"/><Property name=\"s2\" value=\"2\"/></S2>",
                  "<A radius=\"1\"><Property name=\"own\" value=\"a\"/><Property name=\"team\" "
                  "value=\"a\"/>"
                  "<Property name=\"own\" value=\"a2\"/></A>"
                  "<B radius=\"1\"/>")),
              "");
    EXPECT_EQ(Props(Cat("A")->PropList), "hp=1 team=a s2=2 own=a2");
    EXPECT_EQ(Props(Cat("A")->OptList), "o=x");
    EXPECT_EQ(Props(Cat("B")->PropList), "hp=1 team=s1");
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(PropertyOrder, IncludesReadInPlaceAndNested) {
    ASSERT_EQ(
        Load(Catalogue(
            "<S><ApplyFor cats=\"A\"/><Property name=\"s1\" value=\"1\"/><Include name=\"I\"/>"
            "<Misc name=\"s2\" value=\"2\"/></S>"
            "<I><Property name=\"i1\" value=\"1\"/><Include name=\"J\"/><Optional name=\"io\" "
            "value=\"\"/></I>"
            "<J><Optional name=\"j\" value=\"j\"/></J>",
            "<A radius=\"1\"><Optional name=\"a0\" value=\"0\"/><Include name=\"J\"/>"
            "<Property name=\"a1\" value=\"1\"/></A>")),
        "");
    // The nested reading has its own current list: s2 after the Include is a default.
    EXPECT_EQ(Props(Cat("A")->PropList), "s1=1 i1=1 s2=2 a1=1");
    // J's Optional is first met inside the set's Include of I, so j leads OptList. A's own Include
    // of J later only sets j again and does not move it, which leaves a0 last.
    EXPECT_EQ(Props(Cat("A")->OptList), "j=j io= a0=0");
}

// Property and Optional pick the list. Extra and Misc land in whichever list was used last, so e
// joins PropList after p and m joins OptList after o. An ApplyFor among a category's own elements
// adds nothing and raises no message.
TEST_F(PropertyOrder, OtherTagsGoToTheLastListAndApplyForIsIgnored) {
    ASSERT_EQ(
        Load(Catalogue(
            "",
            "<A radius=\"1\"><Property name=\"p\" value=\"1\"/><Extra name=\"e\" value=\"2\"/>"
            "<ApplyFor cats=\"A\"/><Optional name=\"o\" value=\"3\"/><Misc name=\"m\" "
            "value=\"4\"/></A>")),
        "");
    EXPECT_EQ(Props(Cat("A")->PropList), "p=1 e=2");
    EXPECT_EQ(Props(Cat("A")->OptList), "o=3 m=4");
}

// cats="A,A" applies the set to A twice, so its failing element is reported once per reading
// rather than once per set.
TEST_F(PropertyOrder, ASetNamedTwiceIsReadTwice) {
    ASSERT_EQ(
        Load(Catalogue("<S><ApplyFor cats=\"A,A\"/><Bad name=\"b\"/></S>", "<A radius=\"1\"/>")),
        "");
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"Blad podczas przetwarzania: b",
                                                       "Blad podczas przetwarzania: b"}));
}

// A failing element or a failing Include stops only the element that holds it, and the enclosing
// reading carries on. K stops at Nope and loses k2, yet B still reads b2 after its Include of K.
// The message order shows every set being applied to all its categories before any category's own
// elements are read.
TEST_F(PropertyOrder, AnErrorSkipsTheRestOfItsElementOnly) {
    ASSERT_EQ(Load(Catalogue(
                  "<S><ApplyFor cats=\"A,B\"/><Odd name=\"odd\"/><Property name=\"never\" "
                  "value=\"\"/></S>"
                  "<I><Property name=\"i1\" value=\"1\"/><Include name=\"Gone\"/><Property "
                  "name=\"i2\"/></I>"
                  "<K><Optional name=\"k\" value=\"1\"/><Include name=\"Nope\"/><Optional "
                  "name=\"k2\" value=\"\"/></K>",
                  "<A radius=\"1\"><Property name=\"a1\" value=\"1\"/><Include name=\"Missing\"/>"
                  "<Property name=\"a2\" value=\"2\"/></A>"
                  "<B radius=\"1\"><Property name=\"b1\" value=\"1\"/><Include name=\"K\"/>"
                  "<Property name=\"b2\" value=\"2\"/></B>"
                  "<C radius=\"1\"><Include name=\"I\"/><Property name=\"c1\" value=\"1\"/></C>")),
              "");
    EXPECT_EQ(host.Messages, (std::vector<std::string>{
                                 "Blad podczas przetwarzania: odd",     // set for A
                                 "Blad podczas przetwarzania: odd",     // set for B
                                 "Blad podczas przetwarzania: Missing", // A's own Include
                                 "Blad podczas przetwarzania: Nope",    // inside K, included by B
                                 "Blad podczas przetwarzania: Gone",    // inside I, included by C
                             }));
    EXPECT_EQ(Props(Cat("A")->PropList), "a1=1");
    EXPECT_EQ(Props(Cat("B")->PropList), "b1=1 b2=2");
    EXPECT_EQ(Props(Cat("B")->OptList), "k=1");
    EXPECT_EQ(Props(Cat("C")->PropList), "i1=1 c1=1");
    EXPECT_EQ(host.Hidden, 1);
}

// S1 and S2 have no ApplyFor and are reached only through Includes. For A, S1 includes S2, which
// includes S1 again; that inner Include is the error, so S2 loses lost while S1 still goes on to
// s1b. D includes L twice in a row, which is not a cycle, and l appears once.
TEST_F(PropertyOrder, AnIncludeCycleIsAnErrorOfTheIncludeThatClosesIt) {
    ASSERT_EQ(
        Load(Catalogue("<S1><Property name=\"s1\" value=\"1\"/><Include name=\"S2\"/><Property "
                       "name=\"s1b\" value=\"\"/></S1>"
                       "<S2><Property name=\"s2\" value=\"2\"/><Include name=\"S1\"/><Property "
                       "name=\"lost\" value=\"\"/></S2>"
                       "<Self><Property name=\"me\" value=\"\"/><Include name=\"Self\"/></Self>"
                       "<D><Include name=\"L\"/><Include name=\"L\"/></D><L><Property name=\"l\" "
                       "value=\"\"/></L>",
                       "<A radius=\"1\"><Include name=\"S1\"/><Property name=\"a\" value=\"\"/></A>"
                       "<B radius=\"1\"><Include name=\"Self\"/><Include name=\"D\"/></B>")),
        "");
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"Blad podczas przetwarzania: S1",
                                                       "Blad podczas przetwarzania: Self"}));
    EXPECT_EQ(Props(Cat("A")->PropList), "s1=1 s2=2 s1b= a=");
    // A set reached twice without a cycle is no error.
    EXPECT_EQ(Props(Cat("B")->PropList), "me= l=");
}

} // namespace
