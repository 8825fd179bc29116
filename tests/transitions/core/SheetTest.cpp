/*
 * Tests the sheet's stages one by one: CopyTiles filling cells from a ground, MaskTo8Bit turning a
 * colour mask into grey indices, RunSheet mixing two tiled grounds through the mask while
 * reporting to TRunHooks, the time estimate and its text, CheckRun's refusals and SizeOutput's
 * reuse of the output. ExpectSheet checks a run's bytes against the formula applied to the
 * grounds' pixels at x % side, y % side. Recorder stands in for the window, keeping the maximum,
 * each progress row and the count of mask changes.
 */
#include <gtest/gtest.h>
#include <vector>
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Picture.h"
#include "platform/PictureMemory.h"
#include "SheetTestSupport.h"
#include "transitions/core/Conversions.h"
#include "transitions/core/Sheet.h"
#include "transitions/core/Tiling.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace sheettest;

namespace {

// Checks every byte of a run's output against the formula on the tiled grounds.
void ExpectSheet(const QImage& out, const QImage& g1, const QImage& g2, const QImage& mask8,
                 int side, int rows = -1) {
    // The sheet is four cells a side, so a side of 16 gives 64 by 64 and the cell column x % 16.
    const int n = 4 * side;
    ASSERT_EQ(out.size(), QSize(n, n));
    ASSERT_EQ(out.format(), QImage::Format_BGR888);
    // A negative rows checks the whole sheet; a run that stopped early passes how many rows it
    // finished.
    for (int y = 0; y < (rows < 0 ? n : rows); ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c) {
                // The mask's stored byte is the weight, not its palette colour, so IndexedMask's
                // non-grey table has no effect on the result.
                const uint8_t e = mask8.constScanLine(y)[x];
                const uint8_t a = Channel(g1, x % side, y % side, c),
                              b = Channel(g2, x % side, y % side, c);
                ASSERT_EQ(out.constScanLine(y)[3 * x + c], Expected(a, b, e))
                    << x << "," << y << " c" << c;
            }
}

struct Recorder {
    std::vector<int> rows;
    int maximum = -1, maskChanges = 0;
    // Each hook writes into this recorder, so the recorder must outlive the run; Progress answers
    // true for every row it is given.
    fesk::TRunHooks Hooks() {
        fesk::TRunHooks h;
        h.SetMaximum = [this](int n) { maximum = n; };
        h.MaskChanged = [this] { ++maskChanges; };
        h.Progress = [this](int y, double) {
            rows.push_back(y);
            return true;
        };
        return h;
    }
};

} // namespace

// Only the top-left 128 square of the 600 by 400 ground appears, repeated four times each way
// across the 512 sheet.
TEST(Tiling, TopLeftSquareOfALargeGroundFillsAllCells) {
    // A 24-bit ground is read in place, others through a converted copy of the square.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_BGR888}) {
        const QImage ground = Pattern(600, 400, format);
        QImage sheet = vcl::picture::NewPicture(512, 512, QImage::Format_BGR888);
        fesk::CopyTiles(ground, sheet, 128);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                ASSERT_EQ(sheet.pixel(x, y), ground.pixel(x % 128, y % 128))
                    << x << "," << y << " " << format;
    }
}

// A 3 by 2 ground in 5-pixel cells fills columns 0 to 2 and rows 0 to 1 of each cell: (7,6) has 7
// % 5 = 2 and 6 % 5 = 1, so it takes ground (2,1), while (8,1) has column 3 and is white.
TEST(Tiling, SmallGroundLeavesTheRestOfEachCellWhite) {
    const QImage ground = Pattern(3, 2, QImage::Format_Indexed8);
    QImage sheet = vcl::picture::NewPicture(20, 20, QImage::Format_BGR888);
    fesk::CopyTiles(ground, sheet, 5);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x % 5 < 3 && y % 5 < 2;
            ASSERT_EQ(sheet.pixel(x, y), inside ? ground.pixel(x % 5, y % 5) : qRgb(255, 255, 255));
        }
    // A null ground leaves the whole cell white.
    fesk::CopyTiles(QImage(), sheet, 5);
    EXPECT_EQ(sheet.pixel(0, 0), qRgb(255, 255, 255));
}

// The 70 by 90 mask is larger than the 64 by 64 sheet, so only its first 64 columns and rows
// weigh. An unchanged cache key shows the indexed mask was neither converted nor copied.
TEST(Run, LargerMaskCountsOnlyItsTopLeftSquareAndIsKeptAt8Bits) {
    const QImage g1 = Pattern(40, 40), g2 = Pattern(33, 50).mirrored(true, false);
    QImage mask = IndexedMask(70, 90);
    const qint64 key = mask.cacheKey();
    QImage out;
    Recorder rec;
    ASSERT_TRUE(fesk::RunSheet(16, g1, g2, mask, out, rec.Hooks()));
    EXPECT_EQ(mask.cacheKey(), key); // stored indices used as they are
    EXPECT_EQ(rec.maskChanges, 0);
    ExpectSheet(out, g1, g2, mask, 16);
}

TEST(Run, ColourMaskIsConvertedOnceToGreyLevels) {
    const QImage g1 = Pattern(8, 8), g2 = Pattern(8, 8).mirrored(false, true);
    QImage mask(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) mask.setPixel(x, y, qRgb(x * 8, y * 8, (x * y) & 255));
    const QImage colour = mask;
    QImage out;
    Recorder rec;
    fesk::RunSheet(8, g1, g2, mask, out, rec.Hooks());
    ASSERT_EQ(mask.format(), QImage::Format_Indexed8);
    EXPECT_EQ(rec.maskChanges, 1);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = colour.pixel(x, y);
            // Grey is the rounded mean: pixel (1,2) is (8, 16, 2), giving (26 + 1) / 3 = 9, and
            // palette entry 9 is grey 9.
            const int grey = (qRed(p) + qGreen(p) + qBlue(p) + 1) / 3;
            ASSERT_EQ(mask.pixelIndex(x, y), grey);
            ASSERT_EQ(mask.pixel(x, y), qRgb(grey, grey, grey));
        }
    ExpectSheet(out, g1, g2, mask, 8);
    const qint64 key = mask.cacheKey();
    // A second run finds the mask already 8-bit, so the cache key stays the same and MaskChanged
    // is not called again.
    fesk::RunSheet(8, g1, g2, mask, out, rec.Hooks());
    EXPECT_EQ(mask.cacheKey(), key);
    EXPECT_EQ(rec.maskChanges, 1);
}

// A mask nothing else shares turns to 8 bits inside its own buffer; every width, since
// each 8-bit row is written over the start of the wider rows it is read from.
TEST(Run, UnsharedColourMaskIsConvertedInItsOwnBuffer) {
    // In the three-byte formats, widths 1, 2 and 37 give rows whose byte counts are not multiples
    // of four. This covers the row-by-row overwrite up to the padding; the 32-bit cases have four
    // bytes a pixel.
    const struct {
        QImage::Format format;
        int w, h;
    } cases[] = {
        {QImage::Format_BGR888, 1, 5},  {QImage::Format_BGR888, 2, 3},
        {QImage::Format_BGR888, 37, 9}, {QImage::Format_RGB888, 5, 4},
        {QImage::Format_RGB32, 1, 3},   {QImage::Format_RGB32, 33, 7},
        {QImage::Format_ARGB32, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.w << "x" << c.h);
        const QImage colour = Pattern(c.w, c.h, c.format);
        QImage mask = colour.copy();
        const uchar* bits = mask.constBits();
        ASSERT_TRUE(fesk::MaskTo8Bit(mask));
        ASSERT_EQ(mask.format(), QImage::Format_Indexed8);
        EXPECT_EQ(mask.constBits(), bits);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const QRgb p = colour.pixel(x, y);
                const int grey = (qRed(p) + qGreen(p) + qBlue(p) + 1) / 3;
                ASSERT_EQ(mask.pixelIndex(x, y), grey) << x << "," << y;
                ASSERT_EQ(mask.pixel(x, y), qRgb(grey, grey, grey));
            }
        // A mask that is already 8-bit makes MaskTo8Bit return false.
        EXPECT_FALSE(fesk::MaskTo8Bit(mask));
    }
}

// A large 24-bit mask as the picture layer loads it: converted in place, run twice.
TEST(Run, LoadedLargeMaskServesTwoRuns) {
    testfiles::TempDir dir;
    const std::string name = dir.Path("mask.bmp");
    // Side 256 makes a 1024 by 1024 mask saved from a 24-bit picture. The first run converts the
    // loaded colour picture and the second reuses it, hence one mask change.
    const int side = 256, n = 4 * side;
    ASSERT_TRUE(vcl::SavePicture(Pattern(n, n, QImage::Format_BGR888), name));
    QImage mask = vcl::LoadPicture(name);
    const QImage g1 = Pattern(side, side), g2 = Pattern(side, side).mirrored(true, false);
    QImage out;
    Recorder rec;
    ASSERT_TRUE(fesk::RunSheet(side, g1, g2, mask, out, rec.Hooks()));
    ASSERT_TRUE(fesk::RunSheet(side, g1, g2, mask, out, rec.Hooks()));
    EXPECT_EQ(rec.maskChanges, 1);
    const QImage colour = Pattern(n, n, QImage::Format_BGR888);
    QImage expected = colour; // shared, so converted into a new picture
    ASSERT_TRUE(fesk::MaskTo8Bit(expected));
    EXPECT_EQ(mask, expected);
    ExpectSheet(out, g1, g2, mask, side);
}

// A mask of 255 takes the first ground alone: Expected(a, 0, 255) is a*255>>8, so 200 becomes 199,
// and the second ground drops out.
TEST(Run, JpgGroundIsTiledFromItsDecodedPixels) {
    testfiles::TempDir dir;
    const std::string name = dir.Path("ground.JPG");
    ASSERT_TRUE(vcl::SavePicture(Pattern(30, 30), name));
    const QImage jpg = vcl::LoadPicture(name);
    QImage mask = IndexedMask(40, 40);
    mask.fill(255); // all first ground
    QImage out;
    fesk::RunSheet(10, jpg, Pattern(10, 10), mask, out);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.constScanLine(y)[3 * x + c],
                          Expected(Channel(jpg, x % 10, y % 10, c), 0, 255));
}

TEST(Run, ProgressAfterEveryEighthRow) {
    // Updates come at rows 0, 8, 16 and so on. Side 128 gives 512 rows and 64 updates ending at
    // 504; side 5 gives 20 rows, so 0, 8 and 16; side 2 gives 8 rows, so only row 0.
    const struct { int side, updates, last; } cases[] = {{128, 64, 504}, {5, 3, 16}, {2, 1, 0}};
    for (const auto& c : cases) {
        QImage mask = IndexedMask(4 * c.side, 4 * c.side), out;
        Recorder rec;
        fesk::RunSheet(c.side, Pattern(c.side, c.side), Pattern(c.side, c.side), mask, out,
                       rec.Hooks());
        EXPECT_EQ(rec.maximum, 4 * c.side);
        ASSERT_EQ(int(rec.rows.size()), c.updates) << c.side;
        EXPECT_EQ(rec.rows.back(), c.last);
        for (size_t i = 0; i < rec.rows.size(); ++i) EXPECT_EQ(rec.rows[i], int(8 * i));
    }
}

TEST(Run, EstimateIsTimePerRowTimesRowsLeft) {
    EXPECT_DOUBLE_EQ(fesk::SecondsLeft(1000, 1000 + 1010, 2, 504, 512), 8.0);
    EXPECT_DOUBLE_EQ(fesk::SecondsLeft(0, 3, 1, 0, 20), 60.0);
    // The text has one decimal and the separator set in the format settings, so 0.04 shows as 0,0.
    const struct {
        char sep;
        double s;
        const char* text;
    } cases[] = {{',', 8.0, "8,0"},
                 {'.', 8.0, "8.0"},
                 {',', 0.04, "0,0"},
                 {',', 12.35, "12,3"},
                 {'.', 1234.56, "1234.6"}};
    for (const auto& c : cases) {
        vcl::ScopedFormatSettings fs(c.sep);
        EXPECT_EQ(fesk::FormatSecondsLeft(c.s), c.text);
    }
}

// The 64-row sheet needs 64 mask rows but the mask has 20. Updates reach 16, the run throws when
// it asks for row 20, and the 20 rows already mixed match the formula.
TEST(Run, MaskWithFewerRowsStopsAtTheFirstMissingRow) {
    const QImage g1 = Pattern(16, 16), g2 = Pattern(16, 16).mirrored(true, true);
    QImage mask = IndexedMask(64, 20), out;
    Recorder rec;
    try {
        fesk::RunSheet(16, g1, g2, mask, out, rec.Hooks());
        FAIL();
    } catch (const vcl::EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Scan line index out of range");
    }
    EXPECT_EQ(rec.rows, (std::vector<int>{0, 8, 16}));
    ExpectSheet(out, g1, g2, mask, 16, 20);
}

// Side 0 passes CheckRun, but RunSheet throws, leaving the output null, the maximum 0 and no
// progress.
TEST(Run, ZeroSideEmptiesTheOutputAndStopsAtRowZero) {
    QImage mask = IndexedMask(8, 8), out = Pattern(4, 4, QImage::Format_BGR888);
    Recorder rec;
    EXPECT_NO_THROW(fesk::CheckRun(0, mask));
    EXPECT_THROW(fesk::RunSheet(0, Pattern(4, 4), Pattern(4, 4), mask, out, rec.Hooks()),
                 vcl::EInvalidOperation);
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(rec.maximum, 0);
    EXPECT_TRUE(rec.rows.empty());
}

TEST(Run, RefusedBeforeTheMix) {
    // The side must lie in 1 to 5461 and the mask must be at least four sides square, which is 512
    // for side 128; a width of 0 builds a null mask, reported as 0 by 0.
    const struct {
        int side;
        int maskWidth;
        const char* message;
    } cases[] = {
        {-1, 10, "Rozmiar boku pojedynczego obrazu musi być liczbą od 1 do 5461 (podano -1)"},
        {5462, 30000,
         "Rozmiar boku pojedynczego obrazu musi być liczbą od 1 do 5461 (podano 5462)"},
        {128, 511, "Maska musi mieć co najmniej 512 na 512 pikseli (ma 511 na 3)"},
        {128, 0, "Maska musi mieć co najmniej 512 na 512 pikseli (ma 0 na 0)"},
    };
    for (const auto& c : cases) {
        const QImage mask = c.maskWidth ? IndexedMask(c.maskWidth, 3) : QImage();
        try {
            fesk::CheckRun(c.side, mask);
            ADD_FAILURE() << c.side;
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // 5461, the top of the range, is accepted with a mask 21844 = 4 × 5461 wide.
    EXPECT_NO_THROW(fesk::CheckRun(5461, QImage(21844, 1, QImage::Format_Indexed8)));
}

TEST(Run, OutputKeepsOldPixelsWhereItIsResized) {
    QImage out = Pattern(6, 3, QImage::Format_BGR888);
    const QImage old = out;
    // Sizing the 6 by 3 output for side 4 gives a 4 by 4 picture. Rows 0 to 2 keep their old
    // pixels in columns 0 to 3, and the new row 3 is white.
    fesk::SizeOutput(out, 4);
    ASSERT_EQ(out.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(out.pixel(x, y), y < 3 ? old.pixel(x, y) : qRgb(255, 255, 255));
    const uchar* bits = out.constBits();
    fesk::SizeOutput(out, 4);
    EXPECT_EQ(out.constBits(), bits); // already the size: kept
}
