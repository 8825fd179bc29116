// Writes held until UpdateFile must leave the file byte for byte as the same writes
// made one by one do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/TestFiles.h"

namespace {

// The fixture mixes CRLF and bare LF lines. It has a leading comment, a blank around '=' in hp =
// 100, a blank line, section names that differ only in case, a second [obj0] header further down,
// and a last line with no line end. Batched writes must match the byte output around each of
// these.
const std::string kMap =
    "; by hand\r\n"
    "[obj0]\r\n"
    "pos=1.00;2.00\r\n"
    "dir=0,5\r\n"
    "type=tree\r\n"
    "hp = 100\r\n"
    "\r\n"
    "[Obj1]\n"
    "pos=3.00;4.00\n"
    "type=rock\n"
    "; note\n"
    "[info]\r\n"
    "relief=a.bmp\r\n"
    "[obj0]\r\n"
    "late=1\r\n"
    "[obj2]\r\n"
    "pos=5.00;6.00"; // no line end

// One WriteString call; the calls are applied in order.
struct Write {
    const char *section, *key, *value;
};

// before is the file's starting content. An empty string means no file is created, so both objects
// start from a missing file.
struct BatchCase {
    const char* name;
    std::string before;
    std::vector<Write> writes;
    bool readsBack = true; // false: names and values the INI form cannot carry
};

// Each case gets a fresh temporary directory through the fixture member.
class IniBatch : public testing::TestWithParam<BatchCase> {
protected:
    testfiles::TempDir dir;
};

// Runs the same writes twice: straight to slow.vnx, then inside BeginUpdate and UpdateFile on
// batch.vnx. The two files are then compared.
TEST_P(IniBatch, SameBytesAsKeyByKey) {
    const auto& c = GetParam();
    const std::string slow = dir.Path("slow.vnx"), batch = dir.Path("batch.vnx");
    if (!c.before.empty()) {
        testfiles::WriteBytes(slow, c.before);
        testfiles::WriteBytes(batch, c.before);
    }
    {
        // The scope closes this object before the comparison; each of its writes reaches the file
        // at once.
        vcl::TIniFile ini(slow);
        for (const Write& w : c.writes) ini.WriteString(w.section, w.key, w.value);
    }
    vcl::TIniFile ini(batch);
    ini.BeginUpdate();
    for (const Write& w : c.writes) {
        ini.WriteString(w.section, w.key, w.value);
        if (c.readsBack) { // its own reads see it
            EXPECT_EQ(ini.ReadString(w.section, w.key, "<none>"), w.value);
        }
    }
    if (!c.before.empty()) {
        EXPECT_EQ(testfiles::ReadBytes(batch), c.before); // nothing written yet
    }
    // In this test, UpdateFile is the only point where the batch's writes reach the disk.
    ini.UpdateFile();
    const std::string expected = testfiles::ReadBytes(slow);
    EXPECT_EQ(testfiles::ReadBytes(batch), expected);
    // Afterwards the object and a fresh one agree with the file.
    vcl::TIniFile fresh(batch);
    // The batching object's model is checked against a fresh parse of the file: the section list
    // first, then the value of every listed key.
    EXPECT_EQ(fresh.ReadSections(), ini.ReadSections());
    for (const std::string& s : fresh.ReadSections())
        for (const std::string& k : fresh.ReadSection(s))
            EXPECT_EQ(ini.ReadString(s, k, "<none>"), fresh.ReadString(s, k, "<none>")) << s << k;
    ini.WriteString("obj0", "after", "1"); // and writes go straight to the file again
    // find equal to rfind means after=1 occurs exactly once, so the direct write neither doubled
    // the line nor wrote it twice.
    EXPECT_EQ(testfiles::ReadBytes(batch).find("after=1"),
              testfiles::ReadBytes(batch).rfind("after=1"));
    EXPECT_NE(testfiles::ReadBytes(batch).find("after=1"), std::string::npos);
}

// The last lambda takes each test name from BatchCase::name. SameLength, Longer and Shorter
// rewrite values in place at other lengths. NewKeys and NewSections add lines. CaseDifferentNames
// addresses sections and keys in a case the file does not hold. UnchangedValues writes what is
// already there. OddNames uses names with '=', ';' and brackets, and a value with line breaks.
INSTANTIATE_TEST_SUITE_P(Cases, IniBatch,
                         testing::Values(BatchCase{"SameLength",
                                                   kMap,
                                                   {{"obj0", "pos", "9.00;8.00"},
                                                    {"Obj1", "pos", "7.00;6.00"},
                                                    {"obj2", "pos", "1.00;1.00"}}},
                                         BatchCase{"Longer",
                                                   kMap,
                                                   {{"obj0", "pos", "1000.0;-2000.0"},
                                                    {"obj0", "hp", "1000000"},
                                                    {"obj1", "type", "a much longer rock"},
                                                    {"obj2", "pos", "12345;6"}}},
                                         BatchCase{"Shorter",
                                                   kMap,
                                                   {{"obj0", "pos", "1;2"},
                                                    {"obj0", "type", ""},
                                                    {"info", "relief", "b"},
                                                    {"obj2", "pos", "0"}}},
                                         BatchCase{"NewKeys",
                                                   kMap,
                                                   {{"obj0", "team", "2"},
                                                    {"obj0", "desc", "stara wieza"},
                                                    {"obj1", "dir", "1"},
                                                    {"obj2", "dir", "0"},
                                                    {"obj2", "hp", "5"},
                                                    {"obj0", "team", "3"}}},
                                         BatchCase{"NewSections",
                                                   kMap,
                                                   {{"obj3", "pos", "0;0"},
                                                    {"obj3", "type", "x"},
                                                    {"obj4", "pos", "1;1"},
                                                    {"obj3", "dir", "1"}}},
                                         BatchCase{"CaseDifferentNames",
                                                   kMap,
                                                   {{"OBJ0", "POS", "0;0"},
                                                    {"obj1", "TYPE", "Rock"},
                                                    {"INFO", "Relief", "c.bmp"},
                                                    {"Obj0", "Late", "2"},
                                                    {"OBJ0", "HP", "1"},
                                                    {"OBJ5", "Pos", "1;1"},
                                                    {"obj5", "pos", "2;2"}}},
                                         BatchCase{"Mixed",
                                                   kMap,
                                                   {{"obj0", "pos", "100.25;-3.00"},
                                                    {"obj0", "dir", "0,5"},
                                                    {"obj0", "type", "t"},
                                                    {"obj0", "new", "n"},
                                                    {"obj1", "pos", "3"},
                                                    {"obj2", "pos", "5.00;6.00"},
                                                    {"obj2", "new", "m"},
                                                    {"obj9", "k", "v"},
                                                    {"obj1", "new", "o"}}},
                                         BatchCase{"FreshFile",
                                                   "",
                                                   {{"obj0", "pos", "1;1"},
                                                    {"obj0", "dir", "0"},
                                                    {"obj1", "pos", "2;2"},
                                                    {"obj0", "type", "t"},
                                                    {"obj1", "pos", "2.5;2"}}},
                                         BatchCase{"UnchangedValues",
                                                   kMap,
                                                   {{"obj0", "pos", "1.00;2.00"},
                                                    {"obj2", "pos", "5.00;6.00"}}},
                                         BatchCase{"OddNames",
                                                   kMap,
                                                   {{"obj0", "a=b", "c"},
                                                    {"obj0", "a", "d"},
                                                    {"obj0", ";c", "1"},
                                                    {"obj0", "[obj2]", "x"},
                                                    {"obj2", "pos", "7"},
                                                    {"obj1", "k", "line\r\n[obj7]\r\nz=1"},
                                                    {"obj7", "z", "2"}},
                                                   false}),
                         [](const auto& p) { return p.param.name; });

// The file named here does not exist until a test writes it.
class IniBatchFile : public testing::Test {
protected:
    testfiles::TempDir dir;
    std::string name = dir.Path("m.vnx");
};

TEST_F(IniBatchFile, NoChangeWritesNothing) {
    vcl::TIniFile none(name);
    none.BeginUpdate();
    EXPECT_EQ(none.ReadString("a", "b", "d"), "d");
    // The batch held only a read, so UpdateFile has nothing to write.
    none.UpdateFile();
    // A missing file stays missing rather than being created empty.
    EXPECT_FALSE(vcl::FileExists(name));

    testfiles::WriteBytes(name, kMap);
    struct stat before {};
    ASSERT_EQ(::stat(name.c_str(), &before), 0);
    vcl::TIniFile ini(name);
    ini.BeginUpdate();
    // The value changes and then changes back inside the batch, so the net change is nothing.
    ini.WriteString("obj0", "pos", "other");
    ini.WriteString("obj0", "pos", "1.00;2.00");
    ini.UpdateFile();
    struct stat after {};
    ASSERT_EQ(::stat(name.c_str(), &after), 0);
    // An unchanged modification time, down to the nanosecond, shows the file was not rewritten at
    // all, not merely rewritten with equal bytes.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

// Destroying a batching object without calling UpdateFile discards its held writes, so the file
// keeps its original bytes.
TEST_F(IniBatchFile, DroppedWithoutUpdate) {
    testfiles::WriteBytes(name, kMap);
    {
        vcl::TIniFile ini(name);
        ini.BeginUpdate();
        ini.WriteString("obj0", "pos", "0;0");
    }
    EXPECT_EQ(testfiles::ReadBytes(name), kMap);
}

// Many keys added inside the file: each lands at the end of its own section.
TEST_F(IniBatchFile, ManyKeysInsideTheFile) {
    // 300 sections of one key each, all with CRLF line ends.
    std::string before;
    for (int i = 0; i < 300; ++i)
        before += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    testfiles::WriteBytes(name, before);
    vcl::TIniFile ini(name);
    ini.BeginUpdate();
    // Key a is new in every section, so 299 of the insertions land inside the file rather than at
    // its end.
    for (int i = 0; i < 300; ++i) ini.WriteString("s" + std::to_string(i), "a", std::to_string(i));
    // The upper-case names find the existing lower-case sections, so no section is added, and the
    // new key keeps the spelling B as written.
    for (int i = 0; i < 300; ++i) ini.WriteString("S" + std::to_string(i), "B", "x");
    ini.UpdateFile();
    std::string want;
    for (int i = 0; i < 300; ++i)
        want += "[s" + std::to_string(i) + "]\r\nk=" + std::to_string(i) +
                "\r\na=" + std::to_string(i) + "\r\nB=x\r\n";
    // Each section ends up as k, then a, then B, in the order of writing.
    EXPECT_EQ(testfiles::ReadBytes(name), want);
}

} // namespace
