/*
 * Reads a fixture INI file through TIniFile. It checks how sections and keys are listed, how
 * values are trimmed and unquoted, how numbers are parsed under the shared format settings, how
 * missing files behave, and when the object notices changes made by another writer. The fixture's
 * TIniFile member is constructed before SetUp writes the file, so the content it reports must come
 * from reading the file on later calls. A TIniReadBatch holds one view of the file for its
 * lifetime; reads after it look at the file again.
 */
#include <gtest/gtest.h>
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/IniProbe.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ScopedFormatSettings.h"

namespace {

using Names = std::vector<std::string>;

// Comments, odd lines, all three line ends, quotes and code page 1250 names.
const std::string kFixture =
    "; map file\r\n"
    "orphan=before any section\r\n"
    "[obj0]\r\n"
    "pos = 12.50;-3.00 \r\n"
    "Dir=\"1,5\"\r\n"
    "type='tree'\r\n"
    "junk line without equals\r\n"
    "; trailing comment\r\n"
    "\r\n"
    "[Info]\n"
    "relief=.\\data\\defmap.bmp\r"
    "[broken\r\n"
    "  [OBJ1]  \r\n"
    "pos=1;2\r\n"
    "name=  \"quoted value\"  \r\n"
    "empty=\r\n"
    "Za\xBF\xF3\xB3\xE6=g\xEA\x9Cl\xB9\r\n"
    "q1=\"x'\r\n"
    "q2=\"\"\r\n"
    "q3=\"\r\n"
    "q4= ' in ' \r\n"
    "left = '2'\r\n"
    "hex=0x1F\r\n"
    "pos=second one is shadowed\r\n"
    "=no name";

class IniRead : public testing::Test {
protected:
    void SetUp() override { testfiles::WriteBytes(name, kFixture); }
    testfiles::TempDir dir;
    std::string name = dir.Path("map.vnx");
    vcl::TIniFile ini{name};
};

TEST_F(IniRead, SectionsAndKeysInFileOrder) {
    // A lone CR ends a line too, so "[broken" stands on its own line. It has no closing bracket
    // and makes no section, and the blanks around [OBJ1] are trimmed.
    EXPECT_EQ(ini.ReadSections(), (Names{"obj0", "Info", "OBJ1"}));
    // The junk line without '=' and the comment lines are not keys, and the look-up ignores case.
    EXPECT_EQ(ini.ReadSection("OBJ0"), (Names{"pos", "Dir", "type"}));
    // The repeated pos is listed twice. The "=no name" line, which has an empty name, is not
    // listed.
    EXPECT_EQ(ini.ReadSection("obj1"), (Names{"pos", "name", "empty", "Zażółć", "q1", "q2", "q3",
                                              "q4", "left", "hex", "pos"}));
    EXPECT_TRUE(ini.ReadSection("nothing").empty());
    EXPECT_TRUE(vcl::iniprobe::SectionExists(ini, "INFO"));
    EXPECT_FALSE(vcl::iniprobe::SectionExists(ini, "broken"));
    EXPECT_TRUE(vcl::iniprobe::ValueExists(ini, "Obj1", "EMPTY"));
    // orphan sits before any header, so it belongs to no section.
    EXPECT_FALSE(vcl::iniprobe::ValueExists(ini, "obj0", "orphan"));
}

// Every header and every key line is listed, repeats included; a look-up finds the first
// section of a name and the first key of a name within it.
TEST(IniRepeats, NamesListedInFileOrderLookUpsFindTheFirst) {
    testfiles::TempDir dir;
    const std::string name = dir.Path("r.vnx");
    testfiles::WriteBytes(name,
                          "[obj0]\r\ntype=a\r\nType=b\r\nx=1\r\nX=2\r\n"
                          "[obj1]\r\ntype=c\r\n[OBJ0]\r\ntype=d\r\ny=3\r\n");
    vcl::TIniFile ini(name);
    EXPECT_EQ(ini.ReadSections(), (Names{"obj0", "obj1", "OBJ0"}));
    EXPECT_EQ(ini.ReadSection("obj0"), (Names{"type", "Type", "x", "X"}));
    EXPECT_EQ(ini.ReadSection("OBJ0"), (Names{"type", "Type", "x", "X"}));
    // Look-ups ignore case and stop at the first obj0, so y in the later [OBJ0] is never found.
    EXPECT_EQ(ini.ReadString("obj0", "TYPE", ""), "a");
    EXPECT_EQ(ini.ReadString("obj0", "X", ""), "1");
    EXPECT_EQ(ini.ReadString("OBJ0", "y", "<none>"), "<none>");
    // The values of a whole section are what ReadString gives for each listed name.
    using Values = std::vector<std::pair<std::string, std::string>>;
    // Each listed name maps to its first match's value, so Type gives a and X gives 1.
    EXPECT_EQ(ini.ReadSectionValues("OBJ0"),
              (Values{{"type", "a"}, {"Type", "a"}, {"x", "1"}, {"X", "1"}}));
    EXPECT_EQ(ini.ReadSectionValues("obj1"), (Values{{"type", "c"}}));
    EXPECT_TRUE(ini.ReadSectionValues("none").empty());
}

// Blanks around a value are trimmed, and then one matching pair of quotes of either kind is
// removed. A lone or mismatched quote stays (q1, q3), and q4 keeps the blanks inside its quotes.
TEST_F(IniRead, ValuesWithoutBlanksAndQuotes) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"OBJ0", "POS", "12.50;-3.00"}, {"obj0", "dir", "1,5"},
        {"obj0", "Type", "tree"},       {"info", "relief", ".\\data\\defmap.bmp"},
        {"obj1", "pos", "1;2"},         {"obj1", "name", "quoted value"},
        {"obj1", "empty", ""},          {"obj1", "ZAŻÓŁĆ", "gęślą"},
        {"obj1", "q1", "\"x'"},         {"obj1", "q2", ""},
        {"obj1", "q3", "\""},           {"obj1", "q4", " in "},
        {"obj1", "missing", "<def>"},   {"none", "pos", "<def>"},
        {"obj0", "orphan", "<def>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.value) << c.section << "/" << c.key;
}

TEST_F(IniRead, IntegersAndFloatsWithDefaults) {
    EXPECT_EQ(ini.ReadInteger("obj1", "left", 1), 2);
    // The hexadecimal 0x1F parses as 31.
    EXPECT_EQ(ini.ReadInteger("obj1", "hex", 1), 31);
    // An empty value and the non-number 1;2 both fall back to the default.
    EXPECT_EQ(ini.ReadInteger("obj1", "empty", 1), 1);
    EXPECT_EQ(ini.ReadInteger("obj1", "pos", 1), 1);
    EXPECT_EQ(ini.ReadInteger("obj1", "missing", -5), -5);
    {
        // ReadFloat follows the shared decimal separator, so with ',' the text 1,5 reads as 1.5.
        vcl::ScopedFormatSettings comma(',');
        EXPECT_DOUBLE_EQ(ini.ReadFloat("obj0", "dir", 0), 1.5);
        EXPECT_DOUBLE_EQ(ini.ReadFloat("obj1", "empty", 7), 7);
    }
    vcl::ScopedFormatSettings point('.');
    EXPECT_DOUBLE_EQ(ini.ReadFloat("obj0", "dir", 0), 0); // "1,5" is no number here
}

TEST_F(IniRead, MissingFileReadsEmptyAndStaysMissing) {
    // Reading a missing file gives empty results and does not create the file. A directory path
    // reads as empty as well.
    vcl::TIniFile none(dir.Path("none.vnx"));
    EXPECT_TRUE(none.ReadSections().empty());
    EXPECT_EQ(none.ReadString("a", "b", "d"), "d");
    EXPECT_FALSE(vcl::FileExists(dir.Path("none.vnx")));
    vcl::TIniFile folder(dir.Path());
    EXPECT_TRUE(folder.ReadSections().empty());
}

TEST_F(IniRead, SeesChangesOfOtherWriters) {
    EXPECT_EQ(ini.ReadString("obj1", "pos", ""), "1;2");
    // Without a batch each read looks at the file again, so the overwrite shows at once.
    testfiles::WriteBytes(name, "[obj1]\r\npos=3;4;5\r\n");
    EXPECT_EQ(ini.ReadString("obj1", "pos", ""), "3;4;5");
    EXPECT_EQ(ini.ReadSections(), (Names{"obj1"}));
}

// A read batch looks at the file once, at its start; the first read after it looks
// again and sees what another writer changed meanwhile.
TEST_F(IniRead, ABatchLooksOnceAndTheReadAfterItSeesOtherWriters) {
    {
        const vcl::TIniReadBatch batch(ini);
        EXPECT_EQ(ini.ReadString("obj1", "pos", ""), "1;2");
        testfiles::WriteBytes(name, "[obj1]\r\npos=3;4;5\r\n");
        // Inside the batch the old view holds: still 1;2, and still the fixture's 11 keys in obj1.
        EXPECT_EQ(ini.ReadString("obj1", "pos", ""), "1;2");
        EXPECT_EQ(ini.ReadSection("obj1").size(), 11u);
    }
    EXPECT_EQ(ini.ReadString("obj1", "pos", ""), "3;4;5");
    EXPECT_EQ(ini.ReadSections(), (Names{"obj1"}));
    {
        const vcl::TIniReadBatch batch(ini);
        testfiles::WriteBytes(name, "[obj2]\r\n");
        // The batch began after the first overwrite, so it shows that content and not the second
        // overwrite.
        EXPECT_EQ(ini.ReadSections(), (Names{"obj1"}));
        // Its own writes reach the file as ever, over what the file holds.
        ini.WriteString("obj2", "dir", "1");
        EXPECT_EQ(testfiles::ReadBytes(name), "[obj2]\r\ndir=1\r\n");
        // After its own write, the batch's reads match the file as written, including the other
        // writer's [obj2] header.
        EXPECT_EQ(ini.ReadSections(), (Names{"obj2"}));
    }
}

// The test feeds the parser two million pseudo-random bytes from a fixed seed, followed by a 10
// MiB line with no line end. Every listed section and key is then read only to show that parsing
// finishes.
TEST(IniJunk, BinaryAndHugeLinesNeitherCrashNorHang) {
    testfiles::TempDir dir;
    const std::string name = dir.Path("junk.ini");
    std::string junk;
    uint32_t x = 12345;
    const char specials[] = "[]=;\r\n\"' \t";
    for (int i = 0; i < 2'000'000; ++i) {
        x = x * 1103515245 + 12345;
        const unsigned r = (x >> 16) & 0xFF;
        // 40 of the 256 values of r map onto the 11 special characters; the rest become raw bytes.
        junk += r < 40 ? specials[r % 11] : char(r);
    }
    junk += std::string(10 * 1024 * 1024, 'z'); // one long last line
    testfiles::WriteBytes(name, junk);
    vcl::TIniFile ini(name);
    for (const auto& s : ini.ReadSections())
        for (const auto& k : ini.ReadSection(s)) ini.ReadString(s, k, "");
    ini.WriteString("fresh section", "k", "v");
    const std::string after = testfiles::ReadBytes(name);
    // The junk stays byte for byte. The new section follows a CRLF, because the last line had no
    // line end.
    EXPECT_EQ(after.substr(0, junk.size()), junk);
    EXPECT_EQ(after.substr(junk.size()), "\r\n[fresh section]\r\nk=v\r\n");
    // A fresh object still finds the new section after all that junk, and finds it
    // case-insensitively.
    EXPECT_EQ(vcl::TIniFile(name).ReadString("FRESH SECTION", "K", ""), "v");
}

} // namespace
