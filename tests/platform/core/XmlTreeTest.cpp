// The tree the reader builds: values as written, code page 1250, what survives a fault.
#include <gtest/gtest.h>
#include <string>
#include "platform/XmlReader.h"
#include "tests/support/XmlProbe.h"

namespace {

// "R(a=1)[A,B[C]]": tags, attributes and children in document order.
std::string Dump(const vcl::TXmlElement* e) {
    // A missing element prints "-", which the cases use to mean that no root was built.
    if (!e) return "-";
    std::string out = e->Name();
    std::string kids;
    // Only tag names are written, children joined by commas inside brackets; B holding C gives
    // B[C], and a childless element is just its name.
    for (const auto& c : e->Children()) kids += (kids.empty() ? "" : ",") + Dump(c.get());
    return kids.empty() ? out : out + "[" + kids + "]";
}

// tree is the expected Dump of the root; faulty says whether the reader must record a parse error.
struct TreeCase {
    const char* name;
    std::string text;
    std::string tree;
    bool faulty;
};
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class XmlTree : public ::testing::TestWithParam<TreeCase> {};

// Loading never throws for these inputs; a fault shows only through ParseError, beside whatever
// tree was built.
TEST_P(XmlTree, KeepsWhatWasCompleteBeforeTheFault) {
    const TreeCase& c = GetParam();
    vcl::TXmlDocument doc;
    vcl::XmlProbe::LoadFromBytes(doc, c.text);
    EXPECT_EQ(Dump(doc.Root()), c.tree);
    EXPECT_EQ(!vcl::XmlProbe::ParseError(doc).empty(), c.faulty) << vcl::XmlProbe::ParseError(doc);
}

// An element whose start tag is cut is dropped, as C and the second A are. One whose start tag is
// complete is kept even if never closed, as in "CutAfterStartTag". "NulByte" passes length 16
// explicitly, so the \0 stays in the string instead of ending it. Comments, other instructions,
// CDATA and a DOCTYPE are skipped without a fault.
const TreeCase treeCases[] = {
    {"Complete", "<R><A/><B><C/></B></R>", "R[A,B[C]]", false},
    {"CutInsideAttribute", "<R><A/><B x=\"1\"/><C x=\"", "R[A,B]", true},
    {"CutAfterAttributeName", "<R><A x=\"1\" y>", "R", true},
    {"CutInsideName", "<R><A><B/></A><C", "R[A[B]]", true},
    {"CutAfterStartTag", "<R><A><B/>", "R[A[B]]", true},
    {"GreaterThanInValueBeforeFault", "<R><A v=\">\" w", "R", true},
    {"TopElementCut", "<R a=\"1\"", "-", true},
    {"EndTagMismatch", "<R><A/></X><B/>", "R[A]", true},
    {"StrayLessThan", "<R><A/>a < b<B/></R>", "R[A]", true},
    {"NulByte", std::string("<R><A/>\0<B/></R>", 16), "R[A]", true},
    {"Empty", "", "-", true},
    {"TextWithoutElements", "no markup at all", "-", true},
    {"SecondTopElementIgnored", "<R/><S/>", "R", false},
    {"CommentsPiCdataSkipped", "<R><!-- <X/> --><?pi <Y/>?><![CDATA[<Z/>]]><B/></R>", "R[B]",
     false},
    {"DoctypeWithInternalSubset", "<!DOCTYPE R [<!ENTITY e \"v\"><!ELEMENT R ANY>]><R><A/></R>",
     "R[A]", false},
    {"DoctypeExternalNotLoaded", "<!DOCTYPE R SYSTEM \"http://localhost:1/none.dtd\"><R><A/></R>",
     "R[A]", false},
    {"DeclarationThenFault", "<?xml version=\"1.0\"?>\r\n<R><A/><B", "R[A]", true},
};

// The case names become the test suffixes, so they must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, XmlTree, ::testing::ValuesIn(treeCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Values are taken as written: entity and character references are not expanded, CR LF, tabs and
// padding stay, and an empty value still counts as present.
TEST(XmlValues, AttributesExactlyAsWritten) {
    vcl::TXmlDocument doc;
    vcl::XmlProbe::LoadFromBytes(
        doc,
        "<R a=\"x &amp; y\" b='&#65;&lt;' c=\"line1\r\nline2\tend\" d=\"  pad  \" "
        "e=\"\" f=\"it's\" g='say \"hi\"' a=\"second\"/>");
    ASSERT_NE(doc.Root(), nullptr);
    const struct {
        const char* name;
        const char* value;
    } expected[] = {{"a", "x &amp; y"}, {"b", "&#65;&lt;"}, {"c", "line1\r\nline2\tend"},
                    {"d", "  pad  "},   {"e", ""},          {"f", "it's"},
                    {"g", "say \"hi\""}};
    // The second a="second" is ignored, so a keeps its first value.
    for (const auto& x : expected) EXPECT_EQ(doc.Root()->Attribute(x.name), x.value) << x.name;
    EXPECT_TRUE(vcl::XmlProbe::HasAttribute(*doc.Root(), "e"));
    EXPECT_FALSE(vcl::XmlProbe::HasAttribute(*doc.Root(), "missing"));
    EXPECT_EQ(doc.Root()->Attribute("missing"), "");
    // Both a missing name and a wrong-case name give the empty string, so HasAttribute is the only
    // way to tell them apart from e="".
    EXPECT_EQ(doc.Root()->Attribute("A"), ""); // names compare with regard to case
}

// The declared UTF-8 is ignored: every byte is decoded as code page 1250.
TEST(XmlValues, BytesAreCodePage1250WhateverTheDeclarationSays) {
    vcl::TXmlDocument doc;
    // 0xB9 is a-ogonek in 1250; C4 85 is the same letter in UTF-8, read here as two letters.
    vcl::XmlProbe::LoadFromBytes(
        doc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R\xB9 v=\"\xB9\xC4\x85\"/>");
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Name(), "R\u0105");
    // B9 gives ą, C4 gives Ä and 85 gives …, so the UTF-8 pair turns into two characters.
    EXPECT_EQ(doc.Root()->Attribute("v"), "\u0105\u00C4\u2026");
}

// 200000 unclosed elements must not crash the reader; the root exists and the missing end tags are
// recorded as a fault.
TEST(XmlValues, DeepNestingAndJunkDoNotCrash) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    vcl::TXmlDocument doc;
    vcl::XmlProbe::LoadFromBytes(doc, deep);
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_FALSE(vcl::XmlProbe::ParseError(doc).empty());

    // Pseudo-random bytes from a fixed seed, the same on every run, appended after a complete
    // start tag so a root R must still result.
    std::string junk;
    unsigned v = 12345;
    for (int i = 0; i < 100000; ++i) {
        v = v * 1103515245u + 12345u;
        junk += static_cast<char>(v >> 24);
    }
    vcl::XmlProbe::LoadFromBytes(doc, "<R x=\"1\">" + junk);
    EXPECT_NE(doc.Root(), nullptr);
}

// ChildNamed matches a tag name with case and searches only the element's own children: neither
// grandchildren like Lvl nor the element itself are found, and of two A children the first wins.
TEST(XmlChildren, ChildNamedIsFirstDirectChildOnly) {
    vcl::TXmlDocument doc;
    vcl::XmlProbe::LoadFromBytes(doc,
                                 "<R><Deep><Lvl/></Deep><A n=\"1\"/><a n=\"x\"/><A n=\"2\"/></R>");
    const vcl::TXmlElement* r = doc.Root();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->ChildNamed("A"), nullptr);
    EXPECT_EQ(r->ChildNamed("A")->Attribute("n"), "1");
    EXPECT_EQ(r->ChildNamed("A")->Attribute("n"), "1"); // from the index this time
    EXPECT_EQ(r->ChildNamed("a")->Attribute("n"), "x");
    EXPECT_EQ(r->ChildNamed("Lvl"), nullptr);
    EXPECT_EQ(r->ChildNamed("R"), nullptr);
    ASSERT_EQ(r->ChildCount(), 4u);
    EXPECT_EQ(r->Child(3)->Attribute("n"), "2");
}

// A lookup that missed before AddChild must find the new child afterwards, and a second A added
// later must not replace the first.
TEST(XmlChildren, IndexFollowsChildrenAddedLater) {
    vcl::TXmlElement e("R");
    EXPECT_EQ(e.ChildNamed("A"), nullptr);
    vcl::TXmlElement* a = e.AddChild("A");
    EXPECT_EQ(e.ChildNamed("A"), a);
    e.AddChild("A");
    EXPECT_EQ(e.ChildNamed("A"), a);
}

} // namespace
