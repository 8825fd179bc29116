/*
 * Checks the BMP and TGA encoders byte for byte on the 2x2 sample. It also checks that SavePicture
 * picks the format from the extension in any case and writes nothing for an unknown extension or
 * an empty picture. A file that cannot be made must raise EFCreateError.
 */
#include <QFile>
#include <gtest/gtest.h>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "PictureTestSupport.h"
#include "tests/support/PictureBytes.h"

using namespace picturetest;

TEST(PictureWriters, BmpOf2x2HasExactBytes) {
    std::string want = "BM";
    // 70 bytes is the 54-byte header plus two rows of 2×3 pixel bytes, each row padded from 6 to
    // 8; the pixels start at 54.
    Add32(want, 70), Add32(want, 0), Add32(want, 54);
    Add32(want, 40), Add32(want, 2), Add32(want, 2), Add16(want, 1), Add16(want, 24);
    Add32(want, 0), Add32(want, 16), Add32(want, 2835), Add32(want, 2835), Add32(want, 0),
        Add32(want, 0);
    // Blue, then (10,20,30), each written blue, green, red.
    AddBytes(want, {255, 0, 0, 30, 20, 10, 0, 0}); // bottom row first, padded to 4
    AddBytes(want, {0, 0, 255, 0, 255, 0, 0, 0});
    EXPECT_EQ(picturebytes::EncodeBmp24(Sample2x2()), want);
}

TEST(PictureWriters, TgaOf2x2HasExactBytes) {
    // Descriptor 0x20 puts the top row first, and TGA rows get no padding.
    std::string want = TgaHeader(2, 0, 0, 0, 2, 2, 24, 0x20);
    AddBytes(want, {0, 0, 255, 0, 255, 0}); // top row first
    AddBytes(want, {255, 0, 0, 30, 20, 10});
    EXPECT_EQ(picturebytes::EncodeTga24(Sample2x2()), want);
}

TEST(PictureWriters, SaveChoosesFormatByExtensionIgnoringCase) {
    testfiles::TempDir dir;
    const QImage image = Sample2x2();
    const struct {
        const char* name;
        bool exact;
        std::string bytes;
    } cases[] = {
        {"a.bmp", true, picturebytes::EncodeBmp24(image)},
        {"b.DIB", true, picturebytes::EncodeBmp24(image)},
        {"c.TGA", true, picturebytes::EncodeTga24(image)},
        {"d.png", false, {}},
        {"e.ppm", false, {}},
        {"f.Tif", false, {}},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Path(c.name);
        ASSERT_TRUE(vcl::SavePicture(image, path)) << c.name;
        // bmp, dib and tga output is compared byte for byte; png, ppm and tif are only read back.
        // The JPEG case is checked by size alone, since its lossy colours may drift.
        if (c.exact) {
            EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
        }
        const QImage back = vcl::LoadPicture(path);
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image) << c.name;
    }
    const std::string jpg = dir.Path("g.jpg");
    ASSERT_TRUE(vcl::SavePicture(image.scaled(16, 16), jpg));
    EXPECT_EQ(vcl::LoadPicture(jpg).size(), QSize(16, 16));
}

TEST(PictureWriters, NothingWrittenForUnknownExtensionOrEmptyPicture) {
    testfiles::TempDir dir;
    // Only the last extension counts, so "out.gif.txt" is unknown too, and a refusal must leave no
    // file behind.
    for (const char* name : {"out.xyz", "out", "out.gif.txt"}) {
        const std::string path = dir.Path(name);
        EXPECT_FALSE(vcl::SavePicture(Sample2x2(), path)) << name;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << name;
    }
    const std::string bmp = dir.Path("empty.bmp");
    EXPECT_FALSE(vcl::SavePicture(QImage(), bmp));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bmp)));
    EXPECT_EQ(picturebytes::EncodeBmp24(QImage()), "");
}

TEST(PictureWriters, UncreatableFileRaisesCreateError) {
    testfiles::TempDir dir;
    const std::string path = dir.Path("missing/x.bmp");
    try {
        vcl::SavePicture(Sample2x2(), path);
        FAIL() << "no error";
    } catch (const vcl::EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file \"" + path + "\". No such file or directory");
    }
}
