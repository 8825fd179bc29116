/*
 * Checks the bytes TIniFile leaves after single writes: which line changes, where new keys and
 * sections go, which line ends are used, and that errors name the file. Each parameterised case
 * writes one value into the same fixture, compares the whole file, and then reads the value back
 * through the writing object and a fresh one. The remaining tests cover fresh files, unchanged
 * values, repeated section names, line breaks in values, failing paths, a size limit reached part
 * way, and two objects on one file.
 */
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ScopedFormatSettings.h"

namespace {

using Names = std::vector<std::string>;

// The line ends are mixed: CRLF, a bare LF after [info], a lone CR after relief, and none on the
// last line.
const std::string kBefore =
    "; saved by hand\r\n"
    "[obj0]\r\n"
    "Pos = 1;2\r\n"
    "type=tree\r\n"
    "; belongs to the next section\r\n"
    "\r\n"
    "[info]\n"
    "relief=a.bmp\r"
    "[obj1]\r\n"
    "pos=3;4";

// after is the whole file expected once the single write is made.
struct WriteCase {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {
protected:
    testfiles::TempDir dir;
};

TEST_P(IniWrite, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    const std::string name = dir.Path("m.vnx");
    testfiles::WriteBytes(name, kBefore);
    vcl::TIniFile ini(name);
    ini.WriteString(c.section, c.key, c.value);
    EXPECT_EQ(testfiles::ReadBytes(name), c.after);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<none>"), c.value);
    // A fresh reader sees what the writer's own model sees.
    vcl::TIniFile fresh(name);
    EXPECT_EQ(fresh.ReadSections(), ini.ReadSections());
    EXPECT_EQ(fresh.ReadString(c.section, c.key, "<none>"), c.value);
}

// Replaces the first occurrence of from. from must be present, since a pos of npos makes
// std::string::replace throw out_of_range.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
}

// The key keeps its spelling Pos and the blank before '=', while the new value is written flush
// after '='. A new key goes right after the last key line, ahead of the comment and blank line.
// The last section has no line end, so a CRLF comes first there, and the same holds for a new
// section.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    testing::Values(
        WriteCase{"InPlaceKeepsKeySpelling", "OBJ0", "pos", "5;6",
                  Replace(kBefore, "Pos = 1;2", "Pos =5;6")},
        WriteCase{"InPlaceLongerValue", "obj0", "TYPE", "a much longer type",
                  Replace(kBefore, "type=tree", "type=a much longer type")},
        WriteCase{"InPlaceShorter", "obj0", "type", "", Replace(kBefore, "type=tree", "type=")},
        WriteCase{"InPlaceUnderLoneCr", "INFO", "relief", "b.bmp",
                  Replace(kBefore, "relief=a.bmp", "relief=b.bmp")},
        WriteCase{"NewKeyAfterLastKey", "obj0", "dir", "1,5",
                  Replace(kBefore, "type=tree\r\n", "type=tree\r\ndir=1,5\r\n")},
        WriteCase{"NewKeyInLastSection", "obj1", "dir", "0", kBefore + "\r\ndir=0\r\n"},
        WriteCase{"NewSectionAtEnd", "obj2", "pos", "0;0", kBefore + "\r\n[obj2]\r\npos=0;0\r\n"},
        WriteCase{"PolishNamesMatch", "info", "RELIEF", "żółw.bmp",
                  Replace(kBefore, "relief=a.bmp", "relief=\xBF\xF3\xB3w.bmp")}),
    [](const auto& p) { return p.param.name; });

class IniWriteFile : public testing::Test {
protected:
    testfiles::TempDir dir;
    std::string name = dir.Path("m.vnx");
};

// A fresh file gets CRLF after every line, the last included. WriteFloat follows the shared
// separator and writes the double widened from 0.1f with all the digits shown in the expected
// text.
TEST_F(IniWriteFile, FreshFileGetsCrLfLines) {
    vcl::TIniFile ini(name);
    vcl::ScopedFormatSettings comma(',');
    ini.WriteString("obj0", "pos", "12.50;-3.00");
    ini.WriteFloat("obj0", "dir", 1.5);
    ini.WriteString("obj0", "type", "drzewo");
    ini.WriteString("obj1", "pos", "0.00;0.00");
    ini.WriteFloat("obj1", "dir", double(0.1f));
    ini.WriteString("obj0", "hp", "100");
    EXPECT_EQ(testfiles::ReadBytes(name),
              "[obj0]\r\npos=12.50;-3.00\r\ndir=1,5\r\ntype=drzewo\r\nhp=100\r\n"
              "[obj1]\r\npos=0.00;0.00\r\ndir=0,100000001490116\r\n");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("obj0", "dir", 0), 1.5);
}

TEST_F(IniWriteFile, SameValueLeavesTheFileAlone) {
    testfiles::WriteBytes(name, kBefore);
    vcl::TIniFile ini(name);
    ini.WriteString("obj0", "Pos", "1;2"); // differs only in the blank after '='
    ini.WriteString("obj0", "Pos", "1;2");
    ini.WriteString("obj1", "pos", "3;4");
    // Only that first write rewrites its line. The repeat and obj1's unchanged value leave the
    // bytes as they are.
    EXPECT_EQ(testfiles::ReadBytes(name), Replace(kBefore, "Pos = 1;2", "Pos =1;2"));
}

// Each header is a section of its own; a name finds the first, for reads and writes.
TEST_F(IniWriteFile, RepeatedSectionNameFindsTheFirst) {
    testfiles::WriteBytes(name, "[a]\r\nx=1\r\n[b]\r\ny=2\r\n[A]\r\nz=3\r\n[c]\r\n");
    vcl::TIniFile ini(name);
    EXPECT_EQ(ini.ReadSections(), (Names{"a", "b", "A", "c"}));
    EXPECT_EQ(ini.ReadSection("a"), (Names{"x"}));
    // z under the later [A] header cannot be reached by name.
    EXPECT_EQ(ini.ReadString("A", "z", "<none>"), "<none>");
    ini.WriteString("a", "x", "9");
    // z is added to the first [a] after x, and from then on it shadows the later [A]'s z.
    ini.WriteString("a", "z", "4");
    EXPECT_EQ(ini.ReadString("A", "z", "<none>"), "4");
    EXPECT_EQ(testfiles::ReadBytes(name),
              "[a]\r\nx=9\r\nz=4\r\n[b]\r\ny=2\r\n[A]\r\nz=3\r\n[c]\r\n");
}

TEST_F(IniWriteFile, LineBreakInValueIsWrittenAsGiven) {
    vcl::TIniFile ini(name);
    // The value goes in as given, so its line breaks make a real [t] section, which the next write
    // then updates in place.
    ini.WriteString("s", "k", "a\r\n[t]\r\nu=1");
    ini.WriteString("t", "u", "2");
    EXPECT_EQ(testfiles::ReadBytes(name), "[s]\r\nk=a\r\n[t]\r\nu=2\r\n");
    EXPECT_EQ(vcl::TIniFile(name).ReadSections(), (Names{"s", "t"}));
}

TEST_F(IniWriteFile, FailedWriteNamesTheFile) {
    // A path through missing folders and a directory path both throw, and each message carries the
    // path exactly as given.
    for (const std::string& bad : {dir.Path("no/such/folder/m.vnx"), dir.Path()}) {
        vcl::TIniFile ini(bad);
        try {
            ini.WriteString("obj0", "pos", "0;0");
            FAIL() << bad;
        } catch (const vcl::EIniFileException& e) {
            EXPECT_EQ(e.Message(), "Unable to write to " + bad);
        }
    }
    const std::string fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    vcl::TIniFile pipe(fifo);
    // A FIFO reads as empty but throws on write.
    EXPECT_TRUE(pipe.ReadSections().empty());
    EXPECT_THROW(pipe.WriteString("a", "b", "c"), vcl::EIniFileException);
    vcl::TIniFile relative("no-such-folder-here/m.vnx");
    try {
        relative.WriteString("a", "b", "c");
        FAIL();
    } catch (const vcl::EIniFileException& e) {
        // A relative path is reported in its expanded form.
        EXPECT_EQ(e.Message(),
                  "Unable to write to " + vcl::ExpandFileName("no-such-folder-here/m.vnx"));
    }
}

// A size limit stands in for a full disk: the keys written before the failure stay.
TEST_F(IniWriteFile, FailurePartWayKeepsEarlierKeys) {
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going over the size limit makes the write call fail instead of ending
    // the process.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 2000 bytes lets some writes through and stops a later one, as the bounds checked below
    // require.
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int written = 0;
    try {
        vcl::TIniFile ini(name);
        // written counts completed writes and stays at the failing index when the exception leaves
        // the loop.
        for (; written < 1000; ++written)
            ini.WriteString("obj" + std::to_string(written / 6), "k" + std::to_string(written),
                            std::to_string(written));
    } catch (const vcl::EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + name);
    }
    // The limit and the handler are restored before any ASSERT can return early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_GT(written, 10);
    ASSERT_LT(written, 1000);
    EXPECT_TRUE(testfiles::ReadBytes(name).ends_with("\r\n")); // no half-written line
    vcl::TIniFile check(name);
    // Every write that returned normally reads back from a fresh object.
    for (int i = 0; i < written; ++i)
        EXPECT_EQ(check.ReadString("obj" + std::to_string(i / 6), "k" + std::to_string(i), ""),
                  std::to_string(i));
}

TEST_F(IniWriteFile, TwoObjectsOnOneFile) {
    vcl::TIniFile a(name), b(name);
    a.WriteString("s", "k", "1");
    // b sees a's write, so neither object relies on a stale copy of the file.
    EXPECT_EQ(b.ReadString("s", "k", ""), "1");
    b.WriteString("s", "other", "22");
    a.WriteString("s", "k", "333");
    // a's later write keeps b's other line rather than writing back its own older view.
    EXPECT_EQ(testfiles::ReadBytes(name), "[s]\r\nk=333\r\nother=22\r\n");
    // Same length, same moment: still noticed.
    b.WriteString("s", "k", "444");
    a.WriteString("s", "other", "55");
    // a reads b's 444 rather than the 333 it wrote itself, and its own write kept that line.
    EXPECT_EQ(a.ReadString("s", "k", ""), "444");
    EXPECT_EQ(testfiles::ReadBytes(name), "[s]\r\nk=444\r\nother=55\r\n");
}

} // namespace
