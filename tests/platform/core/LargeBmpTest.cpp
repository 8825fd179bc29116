// 24-bit BMPs read row by row into their pictures and written from them, at sizes that
// take the large-picture memory and more rows than one system call carries.
#include <gtest/gtest.h>
#include <QFile>
#include <algorithm>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/PictureMemory.h"
#include "PictureTestSupport.h"
#include "tests/support/AddressLimit.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/PictureMemoryProbe.h"

using namespace picturetest;

namespace {

uint8_t Byte(int x, int y, int c) { return uint8_t(x * 7 + y * 13 + c * 101); }

// A 24-bit BMP of w by h, rows bottom-up (or top-down), `gap` junk bytes between the
// headers and the pixels, padding bytes that are not zero.
std::string Bmp24(int w, int h, bool topDown, int gap) {
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    std::string s = "BM";
    Add32(s, uint32_t(54 + gap + rowBytes * h)), Add32(s, 0), Add32(s, uint32_t(54 + gap));
    Add32(s, 40), Add32(s, uint32_t(w)), Add32(s, uint32_t(topDown ? -h : h)), Add16(s, 1),
        Add16(s, 24);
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
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(image.constScanLine(y)[3 * x + c], Byte(x, y, c)) << x << "," << y;
}

QImage Patterned(int w, int h, QImage::Format format) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(Byte(x, y, 2), Byte(x, y, 1), Byte(x, y, 0)));
    return image.convertToFormat(format);
}

} // namespace

TEST(LargeBmp, RowsLandInTheirPlaces) {
    testfiles::TempDir dir;
    const struct {
        int w, h;
        bool topDown;
        int gap;
    } cases[] = {
        {1201, 700, false, 0}, // past 2 MiB, padded rows, more rows than one read carries
        {1200, 1030, true, 6}, // top-down, pixels after a gap
        {3, 2, false, 2},      // small: Qt's own memory
        {1, 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.topDown ? " top-down" : ""));
        const std::string path = dir.Path("big.bmp");
        WriteBytes(path, Bmp24(c.w, c.h, c.topDown, c.gap));
        ExpectPixels(vcl::LoadPicture(path), c.w, c.h);
        ExpectPixels(vcl::LoadBitmap(path), c.w, c.h);
    }
}

TEST(LargeBmp, SavedBytesEqualTheEncoderWhateverTheFormat) {
    testfiles::TempDir dir;
    const struct {
        int w, h;
        QImage::Format format;
    } cases[] = {
        {1201, 700, QImage::Format_BGR888}, // padded rows, several writes
        {1024, 600, QImage::Format_BGR888},
        {701, 530, QImage::Format_RGB32}, // converted a band at a time
        {333, 300, QImage::Format_Indexed8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " format " << c.format);
        const QImage image = Patterned(c.w, c.h, c.format);
        const std::string path = dir.Path("out.bmp");
        WriteBytes(path, std::string(100, 'x')); // replaced, not overwritten in part
        ASSERT_TRUE(vcl::SavePicture(image, path));
        const std::string bytes = ReadBytes(path);
        EXPECT_TRUE(bytes == picturebytes::EncodeBmp24(image));
        EXPECT_EQ(vcl::LoadPicture(path).convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(LargeBmp, LoadingTheSameFileAgainMapsNothingNew) {
    testfiles::TempDir dir;
    const std::string path = dir.Path("big.bmp");
    WriteBytes(path, Bmp24(1201, 700, false, 0));
    vcl::picture::ReleaseSparePictureMemory();
    const size_t before = vcl::picture::PictureMemoryMapped();
    vcl::LoadPicture(path);
    const size_t once = vcl::picture::PictureMemoryMapped();
    EXPECT_GT(once, before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vcl::LoadPicture(path).size(), QSize(1201, 700));
    EXPECT_EQ(vcl::picture::PictureMemoryMapped(), once);
    // A picture of another size does not keep the old block beside its own.
    const QImage other = vcl::picture::NewPicture(2000, 700, QImage::Format_BGR888); // 6 MiB
    EXPECT_EQ(vcl::picture::PictureMemoryMapped(), before + size_t(6) * 1024 * 1024);
    vcl::picture::ReleaseSparePictureMemory();
}

namespace {

// An 8-bit (or 24-bit) BMP of side by side pixels, its colour table grey, its pixels
// zero but for the bottom row's first byte (255) and the top row's last byte (7); sparse,
// so it takes almost no disk.
std::string SparseBmp(const testfiles::TempDir& dir, int side, int bits) {
    const uint64_t rowBytes = (uint64_t(side) * bits + 31) / 32 * 4;
    const uint32_t colours = bits == 8 ? 256 : 0, offset = 54 + 4 * colours;
    std::string s = "BM";
    Add32(s, uint32_t(std::min<uint64_t>(offset + rowBytes * side, 0xFFFFFFFFu))), Add32(s, 0),
        Add32(s, offset);
    Add32(s, 40), Add32(s, uint32_t(side)), Add32(s, uint32_t(side)), Add16(s, 1),
        Add16(s, unsigned(bits));
    Add32(s, 0), Add32(s, 0), Add32(s, 2835), Add32(s, 2835), Add32(s, colours), Add32(s, 0);
    for (uint32_t i = 0; i < colours; ++i) s += char(i), s += char(i), s += char(i), s += '\0';
    s += '\xFF';
    const std::string path = dir.Path(QString("big%1_%2.bmp").arg(side).arg(bits).toStdString());
    WriteBytes(path, s);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(
        file.seek(qint64(offset + rowBytes * side - rowBytes + uint64_t(side) * bits / 8 - 1)));
    file.write("\x07", 1);
    return path;
}

uint32_t Crc32(const QByteArray& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) {
        c ^= uint8_t(b);
        for (int i = 0; i < 8; ++i) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// A grey 8-bit PNG of side by side black pixels.
std::string BlackPng(const testfiles::TempDir& dir, int side) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
    };
    auto chunk = [&](std::string& png, const char* type, const QByteArray& data) {
        be32(png, uint32_t(data.size()));
        const QByteArray body = QByteArray(type) + data;
        png += body.toStdString();
        be32(png, Crc32(body));
    };
    const QByteArray rows(qsizetype(side + 1) * side, '\0'); // filter byte and pixels, all 0
    const QByteArray z = qCompress(rows, 1).mid(4);          // without Qt's length prefix
    std::string ihdr;
    be32(ihdr, uint32_t(side)), be32(ihdr, uint32_t(side));
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1A\n";
    chunk(png, "IHDR", QByteArray::fromStdString(ihdr));
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    const std::string path = dir.Path(QString("black%1.png").arg(side).toStdString());
    WriteBytes(path, png);
    return path;
}

} // namespace

// Larger than Qt's own reader cap allows (it charges 4 bytes a pixel against 1024 MB):
// the masks for S = 4097 and S = 5461, and a PNG as large.
TEST(LargePictures, PicturesBeyondQtsCapLoad) {
    testfiles::TempDir dir;
    for (int side : {16388, 21844}) {
        SCOPED_TRACE(side);
        const QImage mask = vcl::LoadPicture(SparseBmp(dir, side, 8));
        ASSERT_EQ(mask.size(), QSize(side, side));
        ASSERT_EQ(mask.format(), QImage::Format_Indexed8);
        EXPECT_EQ(vcl::StoredBitsPerPixel(mask), 8);
        EXPECT_EQ(mask.constScanLine(side - 1)[0], 255); // first stored row is the bottom one
        EXPECT_EQ(mask.constScanLine(0)[side - 1], 7);
        EXPECT_EQ(mask.constScanLine(side / 2)[side / 2], 0);
    }
    const QImage png = vcl::LoadPicture(BlackPng(dir, 16388));
    ASSERT_EQ(png.size(), QSize(16388, 16388));
    EXPECT_EQ(png.pixel(16387, 16387), qRgb(0, 0, 0));
}

// A picture that cannot be held under the process's memory: the class library's
// out-of-memory error, not a broken file's.
TEST(LargePictures, PictureBeyondTheAddressSpaceIsOutOfMemory) {
    if (!addresslimit::kAvailable) GTEST_SKIP() << "sanitizer build";
    testfiles::TempDir dir;
    const std::string files[] = {SparseBmp(dir, 16388, 8), SparseBmp(dir, 16388, 24),
                                 BlackPng(dir, 16388)};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const int code = addresslimit::RunCapped(size_t(128) << 20, [&] {
            try {
                vcl::LoadPicture(file);
                return 2;
            } catch (const vcl::EOutOfMemory& e) {
                return std::string(e.what()) == "Out of memory" &&
                               std::string(e.ClassName()) == "EOutOfMemory"
                           ? 0
                           : 3;
            } catch (...) {
                return 4;
            }
        });
        EXPECT_EQ(code, 0);
    }
}
