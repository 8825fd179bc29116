/*
 * Loads BMP and TGA files built byte by byte with the picturetest helpers, plus PNG files written
 * by SavePicture, and checks pixel format, palette indices and colours. The PictureFiles fixture
 * writes each byte string into its own temporary folder and passes the path to vcl::LoadPicture or
 * vcl::LoadBitmap. Error tests fix the exception and message for an unknown extension, a missing
 * file and a non-BMP given to LoadBitmap. Every truncated or junk file must also raise an error.
 */
#include <gtest/gtest.h>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "PictureTestSupport.h"
#include "tests/support/PictureBytes.h"

using namespace picturetest;

namespace {

// 3x2 8-bit BMP with a 4-entry colour table; indices 3 2 1 / 0 1 2 (top row).
std::string Bmp8() {
    std::string s = "BM";
    // File size 78 is 14 header bytes, 40 info bytes, 16 colour-table bytes and 8 pixel bytes; the
    // pixel offset 70 is the first three added together.
    Add32(s, 78), Add32(s, 0), Add32(s, 70);
    Add32(s, 40), Add32(s, 3), Add32(s, 2), Add16(s, 1), Add16(s, 8);
    Add32(s, 0), Add32(s, 8), Add32(s, 2835), Add32(s, 2835), Add32(s, 4), Add32(s, 0);
    // Entries are stored blue, green, red, reserved, so index 0 is red 200 and index 3 is red 70,
    // green 60, blue 50.
    AddBytes(s, {0, 0, 200, 0, 0, 200, 0, 0, 200, 0, 0, 0, 50, 60, 70, 0});
    AddBytes(s, {0, 1, 200, 0}); // bottom row; 200 lies beyond the table
    // Each three-index row is padded to four bytes; the top row comes last because BMP rows run
    // bottom-up.
    AddBytes(s, {3, 2, 1, 0});
    return s;
}

class PictureFiles : public ::testing::Test {
protected:
    testfiles::TempDir dir;
    std::string Put(const std::string& name, const std::string& bytes) {
        const std::string path = dir.Path(name);
        WriteBytes(path, bytes);
        return path;
    }
};

} // namespace

TEST_F(PictureFiles, EightBitBmpKeepsItsIndices) {
    // The extension is matched without regard to case, and .rle and .dib names read as BMP too.
    for (const char* name : {"m.bmp", "m.RLE", "m.Dib"}) {
        const QImage image = vcl::LoadPicture(Put(name, Bmp8()));
        ASSERT_EQ(image.format(), QImage::Format_Indexed8) << name;
        EXPECT_EQ(image.pixelIndex(0, 0), 3);
        EXPECT_EQ(image.pixelIndex(2, 0), 1);
        EXPECT_EQ(image.pixelIndex(0, 1), 0);
        // The out-of-table index 200 is kept as an index, but its colour comes out black.
        EXPECT_EQ(image.pixelIndex(2, 1), 200);
        EXPECT_EQ(image.pixel(2, 1), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(0, 1), qRgb(200, 0, 0));
        EXPECT_EQ(image.pixel(0, 0), qRgb(70, 60, 50));
    }
}

struct TgaCase {
    const char* what;
    std::string bytes;
    QImage::Format format;
    QRgb topLeft, topRight, bottomLeft;
};

TEST_F(PictureFiles, TgaKinds) {
    // 2x2 pictures; rows stored bottom-up unless the descriptor says top-left (0x20).
    std::string plain = TgaHeader(2, 0, 0, 0, 2, 2, 24, 0);
    AddBytes(plain, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    std::string rle = TgaHeader(10, 0, 0, 0, 2, 2, 24, 0x20);
    // The top bit of 0x81 makes one colour repeated twice, filling the top row with (10,20,30).
    // 0x01 then gives two raw pixels for the bottom row.
    AddBytes(rle, {0x81, 30, 20, 10, 0x01, 1, 2, 3, 4, 5, 6}); // a run crossing nothing, raw 2
    std::string grey = TgaHeader(3, 0, 0, 0, 2, 2, 8, 0x20);
    AddBytes(grey, {0, 100, 200, 255});
    std::string greyRle = TgaHeader(11, 0, 0, 0, 2, 2, 8, 0x20);
    // The fourth pixel comes from the raw packet 0x00, which is why (1,1) is checked as 9 at the
    // end.
    AddBytes(greyRle, {0x82, 7, 0x00, 9}); // run of 3 crosses the row end
    std::string mapped = TgaHeader(1, 1, 3, 24, 2, 2, 8, 0x20);
    // Three entries stored blue, green, red give red, green and blue; the indices 2 1 / 0 2 then
    // pick blue, green and red.
    AddBytes(mapped, {0, 0, 255, 0, 255, 0, 255, 0, 0, 2, 1, 0, 2});
    std::string mappedRle = TgaHeader(9, 1, 2, 24, 2, 2, 8, 0x20);
    AddBytes(mappedRle, {0, 0, 0, 255, 255, 255, 0x83, 1});
    // 0x28 adds eight alpha bits to the top-left flag 0x20; with height 1 there is no bottom-left
    // pixel to check.
    std::string alpha = TgaHeader(2, 0, 0, 0, 2, 1, 32, 0x28);
    AddBytes(alpha, {1, 2, 3, 128, 4, 5, 6, 255});
    std::string rgb16 = TgaHeader(2, 0, 0, 0, 2, 1, 16, 0x20);
    // The little-endian words 0x7C00 and 0x001F fill the five red bits and the five blue bits,
    // each scaled up to 255.
    AddBytes(rgb16, {0x00, 0x7C, 0x1F, 0x00}); // pure red, pure blue

    const TgaCase cases[] = {
        {"plain", plain, QImage::Format_RGB32, qRgb(9, 8, 7), qRgb(12, 11, 10), qRgb(3, 2, 1)},
        {"rle", rle, QImage::Format_RGB32, qRgb(10, 20, 30), qRgb(10, 20, 30), qRgb(3, 2, 1)},
        {"grey", grey, QImage::Format_Grayscale8, qRgb(0, 0, 0), qRgb(100, 100, 100),
         qRgb(200, 200, 200)},
        {"grey rle", greyRle, QImage::Format_Grayscale8, qRgb(7, 7, 7), qRgb(7, 7, 7),
         qRgb(7, 7, 7)},
        {"mapped", mapped, QImage::Format_Indexed8, qRgb(0, 0, 255), qRgb(0, 255, 0),
         qRgb(255, 0, 0)},
        {"mapped rle", mappedRle, QImage::Format_Indexed8, qRgb(255, 255, 255), qRgb(255, 255, 255),
         qRgb(255, 255, 255)},
        {"alpha", alpha, QImage::Format_ARGB32, qRgba(3, 2, 1, 128), qRgba(6, 5, 4, 255), 0},
        {"16 bit", rgb16, QImage::Format_RGB32, qRgb(255, 0, 0), qRgb(0, 0, 255), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = vcl::LoadPicture(Put("t.Tga", c.bytes));
        ASSERT_EQ(image.format(), c.format);
        EXPECT_EQ(image.pixel(0, 0), c.topLeft);
        EXPECT_EQ(image.pixel(1, 0), c.topRight);
        if (image.height() > 1) {
            EXPECT_EQ(image.pixel(0, 1), c.bottomLeft);
        }
    }
    // A colour-mapped TGA must keep its indices, not only their colours.
    const QImage mappedImage = vcl::LoadPicture(Put("m.tga", mapped));
    EXPECT_EQ(mappedImage.pixelIndex(0, 0), 2);
    EXPECT_EQ(mappedImage.pixelIndex(1, 0), 1);
    EXPECT_EQ(vcl::LoadPicture(Put("g.tga", greyRle)).pixel(1, 1), qRgb(9, 9, 9));
}

TEST_F(PictureFiles, UnknownExtensionNamesIt) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"a.xyz", "Unknown picture file extension (.xyz)"},
        {"a.TXT", "Unknown picture file extension (.txt)"},
        {"noext", "Unknown picture file extension (.)"},
        {"dir.png/noext", "Unknown picture file extension (.)"},
    };
    // No file is created, so the extension must be judged before any open. The message lowercases
    // it, and a dot in a folder name does not count as an extension.
    for (const auto& c : cases) {
        try {
            vcl::LoadPicture(dir.Path(c.name));
            ADD_FAILURE() << c.name;
        } catch (const vcl::EInvalidGraphic& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(PictureFiles, MissingFileNamesIt) {
    const std::string path = dir.Path("none.bmp");
    // Both loaders report a missing file the same way, with the path and the system's reason.
    for (auto load : {&vcl::LoadPicture, &vcl::LoadBitmap}) {
        try {
            load(path);
            ADD_FAILURE();
        } catch (const vcl::EFOpenError& e) {
            EXPECT_EQ(e.Message(), "Cannot open file \"" + path + "\". No such file or directory");
        }
    }
}

TEST_F(PictureFiles, LoadBitmapReadsBmpWhateverTheName) {
    // LoadBitmap goes by content, so BMP bytes named .png load, while a real PNG is refused as not
    // a valid bitmap.
    EXPECT_EQ(vcl::LoadBitmap(Put("x.png", Bmp8())).format(), QImage::Format_Indexed8);
    const std::string png = dir.Path("real.png");
    ASSERT_TRUE(vcl::SavePicture(Sample2x2(), png));
    try {
        vcl::LoadBitmap(png);
        FAIL();
    } catch (const vcl::EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
}

// Every prefix of a valid file, and junk, must be refused with an error, never read
// half. (Qt's PNG reader accepts a file cut inside its end marker, pixels complete.)
TEST_F(PictureFiles, TruncatedAndJunkFilesRaiseInvalidGraphic) {
    // At 7x5, each 24-bit BMP row holds 21 bytes and must be padded to 24.
    const QImage image = Sample2x2().scaled(7, 5);
    const std::string png = dir.Path("src.png");
    ASSERT_TRUE(vcl::SavePicture(image, png));
    std::string rle = TgaHeader(10, 0, 0, 0, 7, 5, 24, 0);
    // Each row is one run packet 0x86, seven pixels of grey level i, so five packets make the
    // whole 7x5 picture.
    for (int i = 0; i < 5; ++i) AddBytes(rle, {0x86, i, i, i});
    const struct {
        const char* ext;
        std::string bytes;
    } files[] = {
        {"bmp", picturebytes::EncodeBmp24(image)},
        {"bmp", Bmp8()},
        {"tga", picturebytes::EncodeTga24(image)},
        {"tga", rle},
        {"png", ReadBytes(png)},
    };
    for (const auto& f : files) {
        ASSERT_NO_THROW(vcl::LoadPicture(Put(std::string("ok.") + f.ext, f.bytes))) << f.ext;
        // Every length from 0 up to one short of the full file is tried. A cut file must raise
        // EInvalidGraphic; only a PNG may load instead, and then with every pixel equal to the
        // source.
        for (size_t n = 0; n < f.bytes.size(); ++n) {
            const std::string path = Put(std::string("cut.") + f.ext, f.bytes.substr(0, n));
            try {
                const QImage got = vcl::LoadPicture(path);
                EXPECT_TRUE(std::string(f.ext) == "png" &&
                            got.convertToFormat(QImage::Format_RGB32) ==
                                image.convertToFormat(QImage::Format_RGB32))
                    << f.ext << " " << n;
            } catch (const vcl::EInvalidGraphic&) {}
        }
    }
    std::string junk(3000, '\0');
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = char(i * 7919 % 251);
    for (const char* name : {"j.bmp", "j.tga", "j.png", "j.jpg", "j.tif", "j.webp", "j.gif"})
        EXPECT_THROW(vcl::LoadPicture(Put(name, junk)), vcl::EInvalidGraphic) << name;
    // A file with the short 12-byte information header that ends before 54 bytes: no reader
    // may look past its end for the longer header's fields.
    const std::string core("BMR\0\0a\x0f\0\x04\0\0\0\0\0\x0c\0\0\0\0!\0f\0\x0c\0\0\0", 27);
    // This file only has to be handled without reading past its end; loading and refusing are both
    // accepted.
    try {
        vcl::LoadPicture(Put("core.bmp", core));
    } catch (const vcl::EInvalidGraphic&) {}
    // A header claiming 65535 x 65535 pixels backed by a few bytes.
    std::string huge = TgaHeader(10, 0, 0, 0, 65535, 65535, 24, 0);
    // One run packet of 128 pixels stands against more than four thousand million claimed pixels,
    // and the load must be refused.
    AddBytes(huge, {0xFF, 1, 2, 3});
    EXPECT_THROW(vcl::LoadPicture(Put("h.tga", huge)), vcl::EInvalidGraphic);
}
