// The reader's only error of its own: a declaration at the head whose attributes cannot
// be read. Any other fault, a declaration elsewhere included, is kept in the document.
#include <gtest/gtest.h>
#include <string>
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"
#include "tests/support/XmlProbe.h"

namespace {

// One parameter row: name labels the generated test and its output, text is the raw byte string
// handed to the reader, and raises says whether loading must throw.
struct DeclCase {
    const char* name;
    std::string text;
    bool raises;
};
// gtest finds this overload by argument-dependent lookup and prints a failing case by its name
// instead of dumping the struct's bytes.
void PrintTo(const DeclCase& c, std::ostream* os) { *os << c.name; }

class XmlDeclaration : public ::testing::TestWithParam<DeclCase> {};

// A case that must load has to leave a root named R; one that must raise has to throw the base
// exception class itself with the fixed message, and leave no root behind.
TEST_P(XmlDeclaration, RaisesOnlyForUnreadableAttributes) {
    const DeclCase& c = GetParam();
    vcl::TXmlDocument doc;
    if (!c.raises) {
        EXPECT_NO_THROW(vcl::XmlProbe::LoadFromBytes(doc, c.text));
        ASSERT_NE(doc.Root(), nullptr);
        EXPECT_EQ(doc.Root()->Name(), "R");
        return;
    }
    try {
        vcl::XmlProbe::LoadFromBytes(doc, c.text);
        FAIL() << "no error raised";
    } catch (const vcl::Exception& e) {
        // The class name must be exactly "Exception", so a subclass such as a stream or conversion
        // error fails the case.
        EXPECT_STREQ(e.ClassName(), "Exception");
        EXPECT_EQ(e.Message(), "Cannot read the attributes of the XML declaration");
    }
    // The element R after the bad declaration is not kept either: the whole load is abandoned.
    EXPECT_EQ(doc.Root(), nullptr);
}

// Only a declaration starting at byte zero, or right after a UTF-8 BOM, is checked. "NotAtHead"
// starts with a blank, so its unquoted value passes, and "xml-stylesheet" is a different target. A
// declaration cut short in any place counts as unreadable attributes.
const DeclCase declCases[] = {
    {"Plain", "<?xml version=\"1.0\"?><R/>", false},
    {"AllThreeAndBlanks",
     "<?xml version='1.0'  encoding=\"windows-1250\"\r\n standalone=\"yes\" ?>\r\n<R/>", false},
    {"NoAttributes", "<?xml?><R/>", false},
    {"AfterUtf8Bom", "\xEF\xBB\xBF<?xml version=\"1.0\"?><R/>", false},
    {"QuestionMarkInsideValue", "<?xml version=\"1?>0\"?><R/>", false},
    {"OtherProcessingInstruction", "<?xml-stylesheet href=x?><R/>", false},
    {"NotAtHead", " <?xml version=1.0?><R/>", false},
    {"UnquotedValue", "<?xml version=1.0?><R/>", true},
    {"UnclosedQuote", "<?xml version=\"1.0?><R/>", true},
    {"NameWithoutValue", "<?xml version?><R/>", true},
    {"NoBlankBetween", "<?xml version=\"1.0\"encoding=\"x\"?><R/>", true},
    {"ValueWithoutName", "<?xml =\"1.0\"?><R/>", true},
    {"ClosedWithoutQuestionMark", "<?xml version=\"1.0\"><R/>", true},
    {"CutAfterValue", "<?xml version=\"1.0\"", true},
    {"CutAfterTarget", "<?xml", true},
    {"CutAfterBlank", "<?xml ", true},
};

// Each case name becomes the test's suffix, so names must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, XmlDeclaration, ::testing::ValuesIn(declCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A declaration inside an element does not raise; loading goes on, and A, which came before it, is
// kept.
TEST(XmlDeclarationElsewhere, InsideAnElementIsABodyFault) {
    vcl::TXmlDocument doc;
    EXPECT_NO_THROW(vcl::XmlProbe::LoadFromBytes(doc, "<R><A/><?xml version=1?><B/></R>"));
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_NE(doc.Root()->ChildNamed("A"), nullptr);
}

} // namespace
