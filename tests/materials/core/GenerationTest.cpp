/*
 * Tests TerrainMaterialLines, which turns the material texts into sixteen TerrainMaterial lines,
 * one per tile of a 4 by 4 grid taken row by row, and WithLineEnds. The first tile carries Id1 and
 * Hard1, the last Id2 and Hard2, and the inner ones no id and Hard3. values.ini is read afresh on
 * every call: an edge takes Real1 unless the file holds an integer other than 1 for it, which
 * selects Real2.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include "materials/core/Generation.h"
#include "tests/support/TestFiles.h"

using namespace sarnoth;

namespace {

// The real ids equal the tile ids here, so every edge reads 1 whichever is chosen; these texts
// test the layout only.
TMaterialTexts DesignTexts() {
    TMaterialTexts t;
    t.FileName = "%user%\\...";
    t.Id1 = "1";
    t.Id2 = "2";
    t.Real1 = "1";
    t.Real2 = "2";
    t.Hard1 = "0.5";
    t.Hard2 = "0.3";
    t.Hard3 = "0.4";
    return t;
}

// Ground ids that tell the two choices apart at a glance.
TMaterialTexts MarkedTexts() {
    TMaterialTexts t = DesignTexts();
    t.Real1 = "R1";
    t.Real2 = "R2";
    return t;
}

// Each test gets its own temporary folder, and Lines asks for the lines again on each call, using
// the marked texts unless others are given.
class ValuesIni : public ::testing::Test {
protected:
    void Write(const std::string& content) { testfiles::WriteBytes(path(), content); }
    std::string path() const { return dir.Path("values.ini"); }
    std::vector<std::string> Lines(const TMaterialTexts& t = MarkedTexts()) {
        return TerrainMaterialLines(t, path());
    }
    testfiles::TempDir dir;
};

// The edges of a tile with no value set: all four take Real1.
const char* kPlainEdges = "up=R1 down=R1 left=R1 right=R1";

} // namespace

TEST_F(ValuesIni, DesignTextsWithoutTheFile) {
    const std::vector<std::string> lines = Lines(DesignTexts());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0],
              "TerrainMaterial id=1 image=\"%user%\\...\" u=0.0 v=0.0 "
              "up=1 down=1 left=1 right=1 hard=0.5");
    EXPECT_EQ(lines[1],
              "TerrainMaterial      image=\"%user%\\...\" u=0.25 v=0.0 "
              "up=1 down=1 left=1 right=1 hard=0.4");
    EXPECT_EQ(lines[15],
              "TerrainMaterial id=2 image=\"%user%\\...\" u=0.75 v=0.75 "
              "up=1 down=1 left=1 right=1 hard=0.3");
}

TEST_F(ValuesIni, TilesGoRowByRowWithTheirCoordinates) {
    const char* coord[] = {"0.0", "0.25", "0.50", "0.75"};
    const std::vector<std::string> lines = Lines();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const std::string& line = lines[4 * r + c];
            const std::string uv = std::string("u=") + coord[c] + " v=" + coord[r] + " ";
            EXPECT_NE(line.find(uv), std::string::npos) << line;
            EXPECT_NE(line.find(kPlainEdges), std::string::npos) << line;
            // Every tile except the first (0,0) and the last (3,3) has no id and ends with Hard3.
            const bool inner = (r || c) && !(r == 3 && c == 3);
            if (inner) {
                EXPECT_EQ(line.rfind("TerrainMaterial      image=", 0), 0u) << line;
                EXPECT_EQ(line.substr(line.size() - 9), " hard=0.4") << line;
            }
        }
}

TEST_F(ValuesIni, EachValueSelectsAGroundId) {
    struct Case {
        const char* value;
        const char* chosen;
    };
    // The value is read as a 32-bit integer, decimal or hex with $ or 0x, with surrounding quotes
    // and trailing blanks dropped. Exactly 1, or text that is no such integer ("abc", "",
    // "2147483648", "$100000002"), selects R1. Any other integer, such as 0, -1 or "$FFFFFFFF",
    // selects R2.
    const Case cases[] = {
        {"0", "R2"},           {"2", "R2"},        {"-1", "R2"},   {"$FFFFFFFF", "R2"},
        {"0xFFFFFFFF", "R2"},  {"\"2\"", "R2"},    {"'-7'", "R2"}, {"2 ", "R2"},
        {"4294967298", "R1"},  {"1", "R1"},        {"01", "R1"},   {"+1", "R1"},
        {"$1", "R1"},          {"0x1", "R1"},      {"x1", "R1"},   {" 1", "R1"},
        {"1.0", "R1"},         {"abc", "R1"},      {"", "R1"},     {"2147483648", "R1"},
        {"-2147483649", "R1"}, {"FFFFFFFF", "R1"}, {"$", "R1"},    {"2x", "R1"},
        {"$100000002", "R1"},
    };
    for (const Case& c : cases) {
        Write(std::string("[val_1_2]\nleft=") + c.value + "\n");
        const std::vector<std::string> lines = Lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string edges =
                i == 6 ? std::string("up=R1 down=R1 left=") + c.chosen + " right=R1" : kPlainEdges;
            EXPECT_NE(lines[i].find(edges), std::string::npos)
                << "value [" << c.value << "] line " << i << ": " << lines[i];
        }
    }
}

TEST_F(ValuesIni, KeysLandInTheirTileAndPlace) {
    Write("[val_0_3]\nright=0\n[val_2_1]\nup=5\ndown=9\n[val_3_3]\nleft=3\n");
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(lines[3].find("up=R1 down=R1 left=R1 right=R2 "), std::string::npos) << lines[3];
    EXPECT_NE(lines[9].find("up=R2 down=R2 left=R1 right=R1 "), std::string::npos) << lines[9];
    EXPECT_NE(lines[15].find("up=R1 down=R1 left=R2 right=R1 "), std::string::npos);
    for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14})
        EXPECT_NE(lines[i].find(kPlainEdges), std::string::npos) << lines[i];
}

TEST_F(ValuesIni, CapitalSectionAndKeyNamesAreFound) {
    // Section and key names match regardless of case; Down=0 selects R2 as well.
    Write("[VAL_1_2]\nLEFT=2\nDown=0\n");
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(lines[6].find("up=R1 down=R2 left=R2 right=R1"), std::string::npos) << lines[6];
}

TEST_F(ValuesIni, TheFileIsReadAfreshEachTime) {
    Write("[val_0_0]\nup=2\n");
    EXPECT_NE(Lines()[0].find("up=R2 "), std::string::npos);
    Write("[val_0_0]\nup=1\n");
    EXPECT_NE(Lines()[0].find("up=R1 "), std::string::npos);
    QFile::remove(QString::fromStdString(path()));
    EXPECT_NE(Lines()[0].find(kPlainEdges), std::string::npos);
}

TEST_F(ValuesIni, UnreadableFileReadsAsOne) {
    // A folder in the file's place cannot be read as INI, yet the lines still come out with every
    // edge Real1.
    ASSERT_TRUE(QDir(QString::fromStdString(dir.Path())).mkdir("values.ini"));
    const std::vector<std::string> lines = Lines();
    for (const std::string& line : lines)
        EXPECT_NE(line.find(kPlainEdges), std::string::npos) << line;
}

TEST_F(ValuesIni, EditTextsGoInUnchanged) {
    TMaterialTexts t = MarkedTexts();
    t.Id1 = "";
    t.Id2 = "123";
    t.Hard3 = "";
    t.FileName = "a \"b\" c";
    const std::vector<std::string> lines = Lines(t);
    // Texts go in without escaping. An empty Id1 leaves "id= ", quotes in the file name stay as
    // they are, and an empty Hard3 leaves inner lines ending in " hard=".
    EXPECT_EQ(lines[0].rfind("TerrainMaterial id= image=\"a \"b\" c\" u=0.0 ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[15].rfind("TerrainMaterial id=123 image=", 0), 0u) << lines[15];
    for (size_t i = 1; i < 15; ++i)
        EXPECT_EQ(lines[i].substr(lines[i].size() - 6), " hard=") << lines[i];
}

TEST(ClipboardText, EveryLineEndsInCrLf) {
    // Empty text stays empty, and every line, the last included, gets CRLF.
    EXPECT_EQ(WithLineEnds(""), "");
    EXPECT_EQ(WithLineEnds("one"), "one\r\n");
    EXPECT_EQ(WithLineEnds("one\ntwo"), "one\r\ntwo\r\n");
}
