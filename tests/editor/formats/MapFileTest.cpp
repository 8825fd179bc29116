// The own map file: saving over an existing file, reading sections in file order, the
// relief, case rules and the user's number format for the heading.
#include <QFile>
#include <cfloat>
#include <filesystem>
#include "editor/core/formats/SceneExport.h"
#include "editor/core/formats/MapFile.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/IniFile.h"
#include "SceneTestSupport.h"
#include "tests/support/FaultFs.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

using namespace scenetest;

namespace {

class MapFile : public ScratchDir {
protected:
    std::unique_ptr<TCatsList> cats = MakeCats({"Rock", "Tree", "null"});
    TMapDocument document;
    const TObjectList& objects = document.Objects();

    MapFile() { document.SetRelief(SolidImage(1, 1, qRgb(0, 0, 0))); }
    void Open(const std::string& file) { OpenMapFile(file, document, *cats); }
};

TEST_F(MapFile, SavingTwoOverFourKeepsTheRest) {
    vcl::ScopedFormatSettings fs('.');
    const std::string file = CopyFixture("four_objects.vnx");
    TMapDocument two;
    Put(two, cats->FindCat("Tree"), -12.5f, 3, 1.5f, {{"desc", "a b"}});
    Put(two, cats->FindCat("Tree"), 7, 8, 0);
    SaveMapFile(file, two);

    Open(file);
    EXPECT_EQ(document.ReliefPath(), "relief.bmp"); // the old info section stays
    EXPECT_EQ(document.Relief().width(), 2);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_FLOAT_EQ(objects[0]->Pos.X, -12.5f);
    EXPECT_FLOAT_EQ(objects[0]->Dir, 1.5f);
    EXPECT_EQ(CatName(*objects[0]), "Tree");
    EXPECT_EQ(PropsOf(*objects[0]), (Props{{"old", "kept"}, {"desc", "a b"}}));
    EXPECT_FLOAT_EQ(objects[1]->Pos.Y, 8);
    EXPECT_TRUE(PropsOf(*objects[1]).empty());
    EXPECT_FLOAT_EQ(objects[2]->Pos.X, 3);
    EXPECT_EQ(PropsOf(*objects[3]), (Props{{"height", "7"}}));
}

TEST_F(MapFile, WrittenKeysInOrder) {
    vcl::ScopedFormatSettings fs('.');
    TMapDocument one;
    Put(one, cats->FindCat("Rock"), 12.5f, -3, 0.1f, {{"a", "1"}, {"Pos", "9;9"}});
    SaveMapFile(Path("one.vnx"), one);
    const std::string text = ReadBytes(Path("one.vnx"));
    EXPECT_NE(text.find("[obj0]"), std::string::npos);
    const size_t pos = text.find("pos=");
    const size_t dir = text.find("dir=0.100000001490116");
    const size_t type = text.find("type=Rock");
    const size_t a = text.find("a=1");
    EXPECT_TRUE(pos < dir && dir < type && type < a && a != std::string::npos) << text;
    // a property named pos in other case replaced the position
    EXPECT_EQ(text.find("12.50;-3.00"), std::string::npos) << text;
}

TEST_F(MapFile, EmptyMapWritesNothing) {
    SaveMapFile(Path("empty.vnx"), TMapDocument{});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("empty.vnx"))));
}

TEST_F(MapFile, ObjectWithoutCategoryReadsBackWithoutOne) {
    TMapDocument one;
    Put(one, nullptr, 1, 2, 0);
    SaveMapFile(Path("nocat.vnx"), one);
    Open(Path("nocat.vnx"));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->Cat, nullptr); // not the category "null"
}

TEST_F(MapFile, InfoAndTypeInOtherCase) {
    Open(CopyFixture("other_case.vnx"));
    EXPECT_EQ(document.ReliefPath(), "relief.bmp");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(CatName(*objects[0]), "null"); // Info is an object too
    EXPECT_FLOAT_EQ(objects[0]->Pos.X, 0);
    EXPECT_EQ(PropsOf(*objects[0]), (Props{{"relief", "relief.bmp"}}));
    EXPECT_EQ(CatName(*objects[1]), "Tree");
    EXPECT_FLOAT_EQ(objects[1]->Pos.Y, 6);
    EXPECT_EQ(PropsOf(*objects[1]), (Props{{"Type", "Tree"}}));
}

TEST_F(MapFile, SectionsInFileOrderAndOpeningTwice) {
    vcl::ScopedFormatSettings fs('.');
    const std::string file = CopyFixture("any_order.vnx");
    Open(file);
    Open(file);
    EXPECT_EQ(document.ReliefPath(), "./data/defmap.bmp");
    EXPECT_EQ(document.Relief().width(), 4);
    ASSERT_EQ(objects.size(), 8u);
    for (size_t base : {size_t{0}, size_t{4}}) {
        EXPECT_FLOAT_EQ(objects[base]->Pos.X, 3);
        EXPECT_FLOAT_EQ(objects[base + 1]->Pos.X, 1);
        EXPECT_FLOAT_EQ(objects[base + 1]->Dir, 0.5f);
        EXPECT_EQ(CatName(*objects[base + 2]), "null");
        EXPECT_EQ(PropsOf(*objects[base + 2]), (Props{{"size", "big"}}));
        EXPECT_EQ(CatName(*objects[base + 3]), "Tree");
    }
}

// Sections obj0, obj1, obj0 and the keys type, Type, x, X: every name counts, and each
// value is the first that the case-blind look-up finds, in the first section of a name.
TEST_F(MapFile, RepeatedSectionAndKeyNames) {
    Open(CopyFixture("repeated_names.vnx"));
    ASSERT_EQ(objects.size(), 3u);
    for (size_t i : {size_t{0}, size_t{2}}) {
        EXPECT_EQ(CatName(*objects[i]), "Rock") << i;
        EXPECT_FLOAT_EQ(objects[i]->Pos.X, 1) << i;
        EXPECT_EQ(PropsOf(*objects[i]), (Props{{"Type", "Rock"}, {"x", "1"}, {"X", "1"}})) << i;
    }
    EXPECT_EQ(CatName(*objects[1]), "Tree");
    EXPECT_FLOAT_EQ(objects[1]->Pos.X, 2);
}

// The save writes the file once; the bytes are those of writing key by key.
TEST_F(MapFile, SavingOverAFileGivesTheBytesOfKeyByKeyWrites) {
    vcl::ScopedFormatSettings fs(',');
    TMapDocument map;
    Put(map, cats->FindCat("Tree"), -1234.5f, 3, 1.5f, {{"desc", "a b"}, {"OLD", "new"}});
    Put(map, cats->FindCat("Rock"), 2, 2, 0);
    Put(map, nullptr, 3, 30000, 0.1f, {{"Type", "Tree"}});
    for (int i = 0; i < 3; ++i) Put(map, cats->FindCat("Rock"), float(i), 0, 0, {{"k", "v"}});
    const std::string fast = CopyFixture("four_objects.vnx");
    const std::string slow = Path("slow.vnx");
    WriteBytes(slow, ReadBytes(fast));
    SaveMapFile(fast, map);
    {
        vcl::TIniFile ini(slow);
        for (size_t n = 0; n < map.Objects().size(); ++n) {
            const TCObject& o = *map.Objects()[n];
            const std::string section = "obj" + std::to_string(n);
            ini.WriteString(section, "pos", FormatPos(o.Pos));
            ini.WriteFloat(section, "dir", o.Dir);
            ini.WriteString(section, "type", o.Cat ? o.Cat->Name : "");
            for (const auto& [k, v] : PropsOf(o)) ini.WriteString(section, k, v);
        }
    }
    EXPECT_EQ(ReadBytes(fast), ReadBytes(slow));
}

// A save that does not fit on the device leaves the file as it was.
TEST_F(MapFile, SaveOnAFullDeviceLeavesTheFileAsItWas) {
    const std::string small = Path("small");
    ASSERT_TRUE(std::filesystem::create_directory(small));
    if (!faultfs::MountSmallFolder(small, 4096)) GTEST_SKIP() << "cannot mount a small folder here";
    const std::string file = small + "/m.vnx";
    const std::string before = ReadBytes(Fixture("four_objects.vnx"));
    WriteBytes(file, before);
    TMapDocument map;
    for (int i = 0; i < 200; ++i) Put(map, cats->FindCat("Tree"), float(i), 0, 0);
    EXPECT_THROW(SaveMapFile(file, map), vcl::EIniFileException);
    const std::string left = ReadBytes(file);
    faultfs::Release(small);
    EXPECT_EQ(left, before);
}

TEST_F(MapFile, MissingFileGivesTheDefaultRelief) {
    document.SetReliefPath("relief.bmp");
    Open(Path("missing.vnx"));
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(document.ReliefPath(), "./data/defmap.bmp");
    EXPECT_EQ(document.Relief().width(), 4);
}

TEST_F(MapFile, HeadingSavedUnderPointOpenedUnderComma) {
    TMapDocument map;
    Put(map, cats->FindCat("Rock"), 1.25f, -2.5f, 1.5f);
    Put(map, cats->FindCat("Rock"), 3, 4, 2);
    {
        vcl::ScopedFormatSettings fs('.');
        SaveMapFile(Path("sep.vnx"), map);
    }
    vcl::ScopedFormatSettings fs(',');
    Open(Path("sep.vnx"));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_FLOAT_EQ(objects[0]->Pos.X, 1.25f);
    EXPECT_FLOAT_EQ(objects[0]->Pos.Y, -2.5f);
    EXPECT_FLOAT_EQ(objects[0]->Dir, 0); // "1.5" is no number under ','
    EXPECT_FLOAT_EQ(objects[1]->Dir, 2);
}

TEST_F(MapFile, BadPosStopsWithTheObjectKept) {
    EXPECT_THROW(Open(CopyFixture("bad_pos.vnx")), vcl::EConvertError);
    ASSERT_EQ(objects.size(), 2u); // obj2 is never read
    EXPECT_EQ(CatName(*objects[1]), "Tree");
    EXPECT_FLOAT_EQ(objects[1]->Dir, 0);
    EXPECT_EQ(objects[1]->Props->Count(), 0);
}

// Another writer changes the file between two opens, keeping its size and its time
// stamp: the second open reads what the file holds now.
TEST_F(MapFile, AFileChangedByAnotherWriterBetweenTwoOpensIsReadAfresh) {
    const std::string file = Path("shared.vnx");
    WriteBytes(file, "[obj0]\r\ntype=Rock\r\npos=1;1\r\n");
    const auto stamp = std::filesystem::last_write_time(file);
    Open(file);
    WriteBytes(file, "[obj0]\r\ntype=Tree\r\npos=2;2\r\n");
    std::filesystem::last_write_time(file, stamp);
    Open(file);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(CatName(*objects[0]), "Rock");
    EXPECT_EQ(CatName(*objects[1]), "Tree");
    EXPECT_FLOAT_EQ(objects[1]->Pos.X, 2);
}

TEST_F(MapFile, BadReliefReadsNoObject) {
    WriteBytes(Path("notbmp.bmp"), "garbage");
    WriteBytes(Path("r.vnx"), "[info]\r\nrelief=notbmp.bmp\r\n[obj0]\r\npos=1;1\r\n");
    EXPECT_THROW(Open(Path("r.vnx")), vcl::EInvalidGraphic);
    EXPECT_EQ(document.ReliefPath(), "notbmp.bmp");
    EXPECT_EQ(document.Relief().width(), 1);
    EXPECT_TRUE(objects.empty());
}

// A heading that a 32-bit float cannot hold reads as no number: heading 0, which the
// export and a new save write as an ordinary number again.
TEST_F(MapFile, HeadingBeyondTheFloatRangeReadsAsZero) {
    vcl::ScopedFormatSettings fs('.');
    const struct {
        const char* text;
        float dir;
    } cases[] = {
        {"1e39", 0},
        {"-1e39", 0},
        {"3.4028236e38", 0}, // past the halfway point to the next power of two
        {"1e400", 0},        // beyond a double too
        {"3.4e38", 3.4e38f},
        {"-3.4e38", -3.4e38f},
        {"3.40282356e38", FLT_MAX}, // rounds down to the largest float
        {"1e-50", 0},
        {"1.5", 1.5f},
    };
    std::string text;
    for (const auto& c : cases)
        text += "[obj" + std::to_string(&c - cases) + "]\r\ntype=Rock\r\ndir=" + c.text + "\r\n";
    WriteBytes(Path("dirs.vnx"), text);
    Open(Path("dirs.vnx"));
    ASSERT_EQ(objects.size(), std::size(cases));
    for (const auto& c : cases) {
        const TCObject& obj = *objects[size_t(&c - cases)];
        EXPECT_EQ(obj.Dir, c.dir) << c.text;
        const std::string line = SceneObjectLine(obj, nullptr);
        EXPECT_EQ(line.find("INF"), std::string::npos) << line;
        EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
    }
    EXPECT_NE(SceneObjectLine(*objects[0], nullptr).find(" dir=0.00 "), std::string::npos);
}

// A relief named with backslashes, as the original tools write it, is found through its
// folders.
TEST_F(MapFile, ReliefPathWithBackslashes) {
    QDir().mkpath("data/sub");
    WriteBytes("data/x.bmp", picturebytes::EncodeBmp24(SolidImage(3, 3, qRgb(5, 5, 5))));
    WriteBytes("data/sub/y.bmp", picturebytes::EncodeBmp24(SolidImage(5, 5, qRgb(5, 5, 5))));
    const struct {
        const char* written;
        const char* path;
        int width;
    } cases[] = {
        {".\\data\\x.bmp", "./data/x.bmp", 3},
        {"data\\sub\\y.bmp", "data/sub/y.bmp", 5},
        {"./data\\sub/y.bmp", "./data/sub/y.bmp", 5},
        {"relief.bmp", "relief.bmp", 2},
    };
    for (const auto& c : cases) {
        WriteBytes(Path("r.vnx"),
                   std::string("[info]\r\nrelief=") + c.written + "\r\n[obj0]\r\npos=1;1\r\n");
        document.Clear();
        Open(Path("r.vnx"));
        EXPECT_EQ(document.ReliefPath(), c.path) << c.written;
        EXPECT_EQ(document.Relief().width(), c.width) << c.written;
        EXPECT_EQ(objects.size(), 1u) << c.written;
    }
}

} // namespace
