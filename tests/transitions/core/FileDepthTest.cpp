// Masks and grounds of every depth, written byte by byte here (not by Qt) and loaded as
// the window loads them: the sheet must equal the formula on the colours the files hold,
// each mask pixel weighing its grey level, or its stored byte when the file holds 8 bits.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "platform/Picture.h"
#include "SheetTestSupport.h"
#include "tests/support/TestFiles.h"
#include "transitions/core/Sheet.h"

namespace {

void Add16(std::string& s, uint32_t v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
void Add32(std::string& s, uint32_t v) { Add16(s, v & 0xFFFF), Add16(s, v >> 16); }
void AddBe32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
}

constexpr int kDepthSide = 4, kDepthN = 4 * kDepthSide;

struct DepthPixel {
    QRgb colour;
    int stored; // the byte in the file of an 8-bit picture, -1 for other depths
};

// One picture kind: its file and what each pixel is meant to be.
struct DepthKind {
    const char* name; // file name, its extension choosing the reader
    int bits;
    bool png;
    std::function<int(int x, int y)> index; // palette index or grey level; unused at 24 bits
    std::vector<QRgb> palette;              // BMP colour table
    std::function<QRgb(int x, int y)> rgb;  // 24-bit BMP pixels

    DepthPixel At(int x, int y) const {
        if (bits == 24) return {rgb(x, y), -1};
        const int i = index(x, y);
        const QRgb c = png ? qRgb(i * 255 / ((1 << bits) - 1), i * 255 / ((1 << bits) - 1),
                                  i * 255 / ((1 << bits) - 1))
                           : palette[size_t(i)];
        return {c, bits == 8 ? i : -1};
    }
};

// Rows bottom-up, padded to 4 bytes, pixels packed from the high bits.
std::string Bmp(const DepthKind& k) {
    const int rowBytes = (kDepthN * k.bits + 31) / 32 * 4;
    const int colours = k.bits == 24 ? 0 : int(k.palette.size());
    const uint32_t offset = 54 + 4 * colours;
    std::string s = "BM";
    Add32(s, offset + uint32_t(rowBytes * kDepthN)), Add32(s, 0), Add32(s, offset);
    Add32(s, 40), Add32(s, kDepthN), Add32(s, kDepthN), Add16(s, 1), Add16(s, uint32_t(k.bits));
    Add32(s, 0), Add32(s, uint32_t(rowBytes * kDepthN)), Add32(s, 2835), Add32(s, 2835);
    Add32(s, uint32_t(colours)), Add32(s, 0);
    for (int i = 0; i < colours; ++i)
        s += char(qBlue(k.palette[i])), s += char(qGreen(k.palette[i])),
            s += char(qRed(k.palette[i])), s += '\0';
    for (int y = kDepthN - 1; y >= 0; --y) {
        std::string row(size_t(rowBytes), '\0');
        for (int x = 0; x < kDepthN; ++x) {
            if (k.bits == 24) {
                const QRgb c = k.rgb(x, y);
                row[size_t(3 * x)] = char(qBlue(c)), row[size_t(3 * x + 1)] = char(qGreen(c)),
                               row[size_t(3 * x + 2)] = char(qRed(c));
                continue;
            }
            const int bit = x * k.bits;
            row[size_t(bit / 8)] =
                char(uint8_t(row[size_t(bit / 8)]) | k.index(x, y) << (8 - k.bits - bit % 8));
        }
        s += row;
    }
    return s;
}

uint32_t PngCrc(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int i = 0; i < 8; ++i) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

void PngChunk(std::string& png, const std::string& type, const std::string& data) {
    AddBe32(png, uint32_t(data.size()));
    png += type + data;
    AddBe32(png, PngCrc(type + data));
}

// A grey PNG (colour type 0) whose compressed stream is one stored deflate block.
std::string GreyPng(const DepthKind& k) {
    std::string raw;
    for (int y = 0; y < kDepthN; ++y) {
        std::string row(size_t((kDepthN * k.bits + 7) / 8), '\0');
        for (int x = 0; x < kDepthN; ++x) {
            const int bit = x * k.bits;
            row[size_t(bit / 8)] =
                char(uint8_t(row[size_t(bit / 8)]) | k.index(x, y) << (8 - k.bits - bit % 8));
        }
        raw += '\0' + row; // filter type 0
    }
    std::string z = "\x78\x01";
    z += '\x01'; // final block, stored
    Add16(z, uint32_t(raw.size())), Add16(z, uint32_t(~raw.size() & 0xFFFF));
    z += raw;
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    AddBe32(z, b << 16 | a);
    std::string ihdr;
    AddBe32(ihdr, kDepthN), AddBe32(ihdr, kDepthN);
    ihdr += char(k.bits), ihdr += '\0', ihdr += '\0', ihdr += '\0', ihdr += '\0';
    std::string png = "\x89PNG\r\n\x1A\n";
    PngChunk(png, "IHDR", ihdr);
    PngChunk(png, "IDAT", z);
    PngChunk(png, "IEND", "");
    return png;
}

std::vector<DepthKind> DepthKinds() {
    std::vector<QRgb> nearGrey16, odd256;
    for (int i = 0; i < 16; ++i)
        nearGrey16.push_back(qRgb(std::min(255, 17 * i + 3), 17 * i, std::max(0, 17 * i - 3)));
    for (int i = 0; i < 256; ++i) odd256.push_back(qRgb(255 - i, i / 2, 17));
    return {
        {"mono.bmp",
         1,
         false,
         [](int x, int y) { return (x + y) % 2; },
         {qRgb(10, 20, 30), qRgb(250, 240, 230)},
         {}},
        {"four.bmp", 4, false, [](int x, int y) { return (5 * x + 3 * y) % 16; }, nearGrey16, {}},
        {"eight.bmp", 8, false, [](int x, int y) { return (7 * x + 11 * y) % 256; }, odd256, {}},
        {"true.bmp",
         24,
         false,
         {},
         {},
         [](int x, int y) { return qRgb(16 * x, 16 * y, (4 * x * y) % 256); }},
        {"two.png", 2, true, [](int x, int y) { return (x + 2 * y) % 4; }, {}, {}},
        {"four.png", 4, true, [](int x, int y) { return (3 * x + y) % 16; }, {}, {}},
        {"eight.png", 8, true, [](int x, int y) { return (13 * x + 17 * y) % 256; }, {}, {}},
    };
}

// The index of the grey nearest to the colour, found by trying all 256.
int NearestGrey(QRgb c) {
    int best = 0, bestDistance = INT32_MAX;
    for (int i = 0; i < 256; ++i) {
        const int dr = qRed(c) - i, dg = qGreen(c) - i, db = qBlue(c) - i;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

int MaskWeight(const DepthPixel& p) { return p.stored >= 0 ? p.stored : NearestGrey(p.colour); }

uint8_t ColourByte(QRgb c, int channel) {
    return uint8_t(channel == 0 ? qBlue(c) : channel == 1 ? qGreen(c) : qRed(c));
}

} // namespace

TEST(FileDepth, EveryDepthAsMaskAndAsGroundGivesTheFormulasSheet) {
    testfiles::TempDir dir;
    const std::vector<DepthKind> kinds = DepthKinds();
    std::vector<QImage> loaded;
    for (const DepthKind& k : kinds) {
        const std::string path = dir.Path(k.name);
        testfiles::WriteBytes(path, k.png ? GreyPng(k) : Bmp(k));
        loaded.push_back(vcl::LoadPicture(path));
        ASSERT_EQ(loaded.back().size(), QSize(kDepthN, kDepthN)) << k.name;
    }
    for (size_t m = 0; m < kinds.size(); ++m) {
        const DepthKind& mask = kinds[m];
        const DepthKind& first = kinds[(m + 1) % kinds.size()];
        const DepthKind& second = kinds[(m + 3) % kinds.size()];
        SCOPED_TRACE(testing::Message()
                     << "mask " << mask.name << ", grounds " << first.name << ", " << second.name);
        QImage maskPicture = loaded[m], output;
        int maskChanges = 0;
        fesk::TRunHooks hooks;
        hooks.MaskChanged = [&] { ++maskChanges; };
        ASSERT_TRUE(fesk::RunSheet(kDepthSide, loaded[(m + 1) % kinds.size()],
                                   loaded[(m + 3) % kinds.size()], maskPicture, output, hooks));
        ASSERT_EQ(output.size(), QSize(kDepthN, kDepthN));
        for (int y = 0; y < kDepthN; ++y)
            for (int x = 0; x < kDepthN; ++x) {
                const int e = MaskWeight(mask.At(x, y));
                const QRgb a = first.At(x % kDepthSide, y % kDepthSide).colour,
                           b = second.At(x % kDepthSide, y % kDepthSide).colour;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(output.constScanLine(y)[3 * x + c],
                              sheettest::Expected(ColourByte(a, c), ColourByte(b, c), uint8_t(e)))
                        << x << "," << y << " c" << c;
                // The converted mask (what the preview shows from now on) holds the weights.
                ASSERT_EQ(maskPicture.constScanLine(y)[x], e) << x << "," << y;
            }
        // Only a file of 8 bits a pixel is used as it was loaded.
        EXPECT_EQ(maskChanges, mask.bits == 8 ? 0 : 1);
        EXPECT_EQ(maskPicture.format() == QImage::Format_Indexed8 ||
                      maskPicture.format() == QImage::Format_Grayscale8,
                  true);
        if (mask.bits != 8) {
            for (int i = 0; i < 256; i += 51) EXPECT_EQ(maskPicture.color(i), qRgb(i, i, i));
        }
    }
}

TEST(FileDepth, LoadedPicturesTellTheirFilesDepth) {
    testfiles::TempDir dir;
    for (const DepthKind& k : DepthKinds()) {
        const std::string path = dir.Path(k.name);
        testfiles::WriteBytes(path, k.png ? GreyPng(k) : Bmp(k));
        EXPECT_EQ(vcl::StoredBitsPerPixel(vcl::LoadPicture(path)), k.bits) << k.name;
    }
}
