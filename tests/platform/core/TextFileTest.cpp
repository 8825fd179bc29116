/*
 * Checks line splitting, saving and loading of text files, raw byte reading, file existence and
 * name expansion, each inside a fresh temporary folder from the fixture. Saved text goes through a
 * one-byte code page with CR LF line ends. Open and create errors must name the full path.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "tests/support/TestFiles.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string text;
    Lines lines;
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, LineEnds) { EXPECT_EQ(vcl::SplitLines(GetParam().text), GetParam().lines); }

// CR LF is one line end and a lone CR or LF is one each, so LF CR counts as two. A final end adds
// no empty line, empty text gives none, and NUL bytes stay inside a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoTerminator", "a", {"a"}},
                    SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"LoneCr", "a\rb", {"a", "b"}},
                    SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
                    SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    SplitCase{"BlankLines", "\r\n\r\n", {"", ""}},
                    SplitCase{"Mixed", "a\r\r\nb\n\nc", {"a", "", "b", "", "c"}},
                    SplitCase{"NulKept", std::string("x\0y\n", 4), {std::string("x\0y", 3)}}),
    [](const auto& p) { return p.param.name; });

class TextFileTest : public testing::Test {
protected:
    testfiles::TempDir dir;
};

TEST_F(TextFileTest, SaveWritesCodePageAndCrLf) {
    const std::string name = dir.Path("out.txt");
    // Every line, the last one too, ends in CR LF, and letters are written one byte each; loading
    // turns them back into the same strings.
    vcl::SaveLines(name, {"zażółć", "", "gęślą"});
    EXPECT_EQ(vcl::ReadFileBytes(name), "za\xBF\xF3\xB3\xE6\r\n\r\ng\xEA\x9Cl\xB9\r\n");
    EXPECT_EQ(vcl::LoadLines(name), (Lines{"zażółć", "", "gęślą"}));
    // An empty list yields an empty file, which loads as no lines.
    vcl::SaveLines(name, {});
    EXPECT_EQ(vcl::ReadFileBytes(name), "");
    EXPECT_TRUE(vcl::LoadLines(name).empty());
}

TEST_F(TextFileTest, OpenErrorsNameTheFullPath) {
    const std::string missing = dir.Path("none.txt");
    try {
        vcl::LoadLines(missing);
        FAIL();
    } catch (const vcl::EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + missing + "\". " + std::strerror(ENOENT));
    }
    EXPECT_THROW(vcl::ReadFileBytes(dir.Path()), vcl::EFOpenError); // a folder
    EXPECT_THROW(vcl::SaveLines(dir.Path("no/such/dir.txt"), {"x"}), vcl::EFCreateError);
    try {
        vcl::SaveLines(dir.Path(), {"x"});
        FAIL();
    } catch (const vcl::EFCreateError& e) {
        // Only the start of the message is fixed, because the system's reason after it may vary
        // when writing over a folder.
        EXPECT_EQ(e.Message().rfind("Cannot create file \"" + dir.Path() + "\". ", 0), 0u)
            << e.Message();
    }
}

TEST_F(TextFileTest, LongLineAndJunk) {
    const std::string name = dir.Path("big.txt");
    std::string junk(10 * 1024 * 1024, 'x');
    // Spreads bytes from 1 to 251 through the text, so no NUL appears but CR and LF do, and the
    // text splits into lines.
    for (size_t i = 0; i < junk.size(); i += 997) junk[i] = char(i % 251 + 1);
    testfiles::WriteBytes(name, junk);
    EXPECT_EQ(vcl::ReadFileBytes(name), junk);
    EXPECT_FALSE(vcl::LoadLines(name).empty());
}

TEST_F(TextFileTest, FifoWithoutWriterDoesNotHang) {
    const std::string fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain blocking open of a FIFO waits for a writer, so LoadLines must return without one,
    // here with no lines.
    EXPECT_TRUE(vcl::LoadLines(fifo).empty());
}

TEST_F(TextFileTest, FileExistsOnlyForFiles) {
    const std::string name = dir.Path("f.txt");
    EXPECT_FALSE(vcl::FileExists(name));
    vcl::SaveLines(name, {"x"});
    EXPECT_TRUE(vcl::FileExists(name));
    // FileExists is true only for an existing regular file; the folder and the empty name give
    // false.
    EXPECT_FALSE(vcl::FileExists(dir.Path()));
    EXPECT_FALSE(vcl::FileExists(""));
}

TEST_F(TextFileTest, ExpandFileName) {
    const std::string cwd = std::filesystem::current_path().string();
    // Relative names are joined to the current folder. ".", ".." and doubled slashes are folded by
    // text alone: ".." above the root stays "/", and a trailing slash is kept.
    EXPECT_EQ(vcl::ExpandFileName("./a/../b"), cwd + "/b");
    EXPECT_EQ(vcl::ExpandFileName("x.vnx"), cwd + "/x.vnx");
    EXPECT_EQ(vcl::ExpandFileName("/a//b/./c/.."), "/a/b");
    EXPECT_EQ(vcl::ExpandFileName("/a/b/"), "/a/b/");
    EXPECT_EQ(vcl::ExpandFileName("/../.."), "/");
    // A symbolic link stays as written.
    const std::string link = dir.Path("link");
    std::filesystem::create_directory_symlink("/tmp", link);
    // The link is kept and not replaced by its target.
    EXPECT_EQ(vcl::ExpandFileName(link + "/f"), link + "/f");
}

} // namespace
