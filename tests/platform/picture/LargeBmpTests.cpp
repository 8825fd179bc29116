// 24-bit BMPs read row by row into their pictures and written from them, at sizes that
// take the large-picture memory and more rows than one system call carries.
#include <gtest/gtest.h>
#include "platform/Picture.h"
#include "platform/PictureCodecs.h"
#include "PictureTestSupport.h"

using namespace picture_test;

namespace {

uint8_t Byte(int x, int y, int c) { return uint8_t(x * 7 + y * 13 + c * 101); }

// A 24-bit BMP of w by h, rows bottom-up (or top-down), `gap` junk bytes between the
// headers and the pixels, padding bytes that are not zero.
std::string Bmp24(int w, int h, bool topDown, int gap) {
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    std::string s = "BM";
    Add32(s, uint32_t(54 + gap + rowBytes * h)), Add32(s, 0), Add32(s, uint32_t(54 + gap));
    Add32(s, 40), Add32(s, uint32_t(w)), Add32(s, uint32_t(topDown ? -h : h)), Add16(s, 1), Add16(s, 24);
    Add32(s, 0), Add32(s, 0), Add32(s, 2835), Add32(s, 2835), Add32(s, 0), Add32(s, 0);
    s.append(size_t(gap), '\x5A');
    for (int k = 0; k < h; ++k) {
        const int y = topDown ? k : h - 1 - k;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) s += char(Byte(x, y, c));
        s.append(size_t(rowBytes - w * 3), '\x77');
    }
    return s;
}

void ExpectPixels(const QImage& image, int w, int h) {
    ASSERT_EQ(image.format(), QImage::Format_BGR888);
    ASSERT_EQ(image.size(), QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(image.constScanLine(y)[3 * x + c], Byte(x, y, c)) << x << "," << y;
}

QImage Patterned(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(Byte(x, y, 2), Byte(x, y, 1), Byte(x, y, 0)));
    return image.convertToFormat(format);
}

} // namespace

TEST(LargeBmp, RowsLandInTheirPlaces) {
    QTemporaryDir dir;
    const struct { int w, h; bool topDown; int gap; } cases[] = {
        {1201, 700, false, 0},  // past 2 MiB, padded rows, more rows than one read carries
        {1200, 1030, true, 6},  // top-down, pixels after a gap
        {3, 2, false, 2},       // small: Qt's own memory
        {1, 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.topDown ? " top-down" : ""));
        const std::string path = dir.filePath("big.bmp").toStdString();
        WriteBytes(path, Bmp24(c.w, c.h, c.topDown, c.gap));
        ExpectPixels(vcl::LoadPicture(path), c.w, c.h);
        ExpectPixels(vcl::LoadBitmap(path), c.w, c.h);
    }
}

TEST(LargeBmp, SavedBytesEqualTheEncoderWhateverTheFormat) {
    QTemporaryDir dir;
    const struct { int w, h; QImage::Format format; } cases[] = {
        {1201, 700, QImage::Format_BGR888},  // padded rows, several writes
        {1024, 600, QImage::Format_BGR888},
        {701, 530, QImage::Format_RGB32},    // converted a band at a time
        {333, 300, QImage::Format_Indexed8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " format " << c.format);
        const QImage image = Patterned(c.w, c.h, c.format);
        const std::string path = dir.filePath("out.bmp").toStdString();
        WriteBytes(path, std::string(100, 'x'));  // replaced, not overwritten in part
        ASSERT_TRUE(vcl::SavePicture(image, path));
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(bytes == vcl::EncodeBmp24(image));
        EXPECT_EQ(vcl::LoadPicture(path).convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(LargeBmp, LoadingTheSameFileAgainMapsNothingNew) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("big.bmp").toStdString();
    WriteBytes(path, Bmp24(1201, 700, false, 0));
    vcl::picture::ReleaseSparePictureMemory();
    const size_t before = vcl::picture::PictureMemoryMapped();
    vcl::LoadPicture(path);
    const size_t once = vcl::picture::PictureMemoryMapped();
    EXPECT_GT(once, before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vcl::LoadPicture(path).size(), QSize(1201, 700));
    EXPECT_EQ(vcl::picture::PictureMemoryMapped(), once);
    // A picture of another size does not keep the old block beside its own.
    const QImage other = vcl::picture::NewPicture(2000, 700, QImage::Format_BGR888);  // 6 MiB
    EXPECT_EQ(vcl::picture::PictureMemoryMapped(), before + size_t(6) * 1024 * 1024);
    vcl::picture::ReleaseSparePictureMemory();
}
