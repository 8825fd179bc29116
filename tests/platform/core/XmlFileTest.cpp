// Loading from a file: the whole file, and the open error with its exact message.
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"
#include "tests/support/XmlProbe.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder from TempDir; SetUp copies its path into dir.
class XmlFile : public ::testing::Test {
protected:
    void SetUp() override { dir = tmp.Path(); }
    // Owner rights go back to locked.xml so the temporary folder can be removed; the error_code
    // overload keeps this from throwing in tests that never made the file.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir / "locked.xml", fs::perms::owner_all, ec);
    }
    // Returns the full path, so a test can write a file and load it in one expression.
    std::string Write(const std::string& name, const std::string& bytes) {
        testfiles::WriteBytes((dir / name).string(), bytes);
        return (dir / name).string();
    }
    // Returns the EFOpenError message, or "<no error>" if loading succeeds; any other exception
    // escapes and fails the test.
    static std::string OpenErrorOf(const std::string& name) {
        vcl::TXmlDocument doc;
        try {
            doc.LoadFromFile(name);
        } catch (const vcl::EFOpenError& e) {
            return e.Message();
        }
        return "<no error>";
    }
    testfiles::TempDir tmp;
    fs::path dir;
};

// 20000 items plus Last make 20001 children. Last sits at the very end of a large file, so it is
// found only if the whole file is read; the CR LF inside each value must survive in the attribute.
TEST_F(XmlFile, ReadsTheWholeFile) {
    std::string big = "<R>";
    for (int i = 0; i < 20000; ++i) big += "<I v=\"" + std::to_string(i) + "\r\n\"/>";
    vcl::TXmlDocument doc;
    doc.LoadFromFile(Write("big.xml", big + "<Last/></R>"));
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->ChildCount(), 20001u);
    EXPECT_EQ(doc.Root()->Child(19999)->Attribute("v"), "19999\r\n");
    EXPECT_NE(doc.Root()->ChildNamed("Last"), nullptr);
    EXPECT_TRUE(vcl::XmlProbe::ParseError(doc).empty());
}

// b.xml is cut inside a start tag. The second load throws nothing and replaces A's tree
// completely: root S, no children, a parse error recorded.
TEST_F(XmlFile, ReloadReplacesTheDocument) {
    vcl::TXmlDocument doc;
    doc.LoadFromFile(Write("a.xml", "<R><A/></R>"));
    doc.LoadFromFile(Write("b.xml", "<S><B"));
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Name(), "S");
    EXPECT_EQ(doc.Root()->ChildCount(), 0u);
    EXPECT_FALSE(vcl::XmlProbe::ParseError(doc).empty());
}

// Switching the working directory to dir makes the relative "missing.xml" appear as its full path
// in the message. The folder itself gives EISDIR, and the empty name stays empty in the quotes.
TEST_F(XmlFile, CannotOpenRaisesWithFullPathAndDescription) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"missing.xml",
         "Cannot open file \"" + (dir / "missing.xml").string() + "\". " + std::strerror(ENOENT)},
        {dir.string(), "Cannot open file \"" + dir.string() + "\". " + std::strerror(EISDIR)},
        {"", std::string("Cannot open file \"\". ") + std::strerror(ENOENT)},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenErrorOf(c.name), c.message) << c.name;
    fs::current_path(before);
}

TEST_F(XmlFile, CannotOpenWithoutAccess) {
    // Root ignores file permissions, so the open would succeed and there would be no error to
    // check.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    std::string name = Write("locked.xml", "<R/>");
    fs::permissions(name, fs::perms::none);
    EXPECT_EQ(OpenErrorOf(name), "Cannot open file \"" + name + "\". " + std::strerror(EACCES));
}

} // namespace
