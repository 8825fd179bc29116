// The picture writers against the readers: a picture of any common format, size and row
// stride that SavePicture writes as BMP is read back with its size and the pixels of
// Qt's 24-bit conversion, by our own reader and by Qt's independent one, in a file of
// exactly the size its rows take; the same through our TGA writer and reader.
#include <QImage>
#include <QString>
#include <filesystem>
#include <vector>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const QImage::Format kFormats[] = {
    QImage::Format_RGB32,      QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
    QImage::Format_RGB888,     QImage::Format_BGR888, QImage::Format_Indexed8,
    QImage::Format_Grayscale8, QImage::Format_RGB16,  QImage::Format_RGBA8888,
};

// A picture over rows of its own: wider than the pixels need when the input asks, so a
// writer that takes the rows as packed shows it.
struct Sample {
    std::vector<uchar> rows;
    QImage image;
};

// Input: width, height, format, layout (bit 7: a tall strip, over the writer's band of
// rows; bits 0-1: extra words a row), then the colour table and the row bytes.
void Build(fuzz::Input& in, Sample& s) {
    int width = in.Byte() % 65, height = in.Byte() % 65;
    const QImage::Format format = kFormats[in.Byte() % std::size(kFormats)];
    const uint8_t layout = in.Byte();
    if (layout & 0x80) {
        width = 1 + width % 8;
        height = 250 + in.Byte() % 32;
    }
    if (width == 0 || height == 0) return; // no picture: Qt makes a null one
    const qsizetype bits = qsizetype(QImage::toPixelFormat(format).bitsPerPixel());
    const qsizetype stride = (width * bits / 8 + 3) / 4 * 4 + 4 * (layout & 3);
    s.rows.resize(size_t(stride) * size_t(height));
    int colours = 0;
    QList<QRgb> table;
    if (format == QImage::Format_Indexed8) {
        colours = std::min(1 + in.Byte(), 256);
        for (int i = 0; i < colours; ++i)
            table.push_back(qRgba(in.Byte(), in.Byte(), in.Byte(), 255));
    }
    for (int y = 0; y < height; ++y) {
        uchar* line = s.rows.data() + stride * y;
        for (qsizetype i = 0; i < stride; ++i) line[i] = in.Byte();
        if (colours)
            for (int x = 0; x < width; ++x) line[x] = uchar(line[x] % colours);
        // Premultiplied pixels may not exceed their alpha.
        if (format == QImage::Format_ARGB32_Premultiplied) {
            auto* px = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < width; ++x) {
                const int a = qAlpha(px[x]);
                px[x] =
                    qRgba(qMin(qRed(px[x]), a), qMin(qGreen(px[x]), a), qMin(qBlue(px[x]), a), a);
            }
        }
    }
    s.image = QImage(s.rows.data(), width, height, stride, format);
    if (colours) s.image.setColorTable(table);
}

void SamePixels(const QImage& expected, const QImage& back, const std::string& what) {
    FUZZ_CHECK(back.size() == expected.size(), what + " size");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            FUZZ_CHECK((back.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF),
                       what + " pixel " + std::to_string(x) + "," + std::to_string(y));
}

QImage ReadOurs(const std::string& file) {
    try {
        return vcl::LoadPicture(file);
    } catch (const vcl::Exception& e) {
        fuzz::Fail("written picture does not read back", file + ": " + e.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    Sample sample;
    Build(in, sample);
    const QImage& image = sample.image;
    if (image.isNull()) {
        FUZZ_CHECK(!vcl::SavePicture(image, fuzz::ScratchPath("null.bmp")), "null picture saved");
        return 0;
    }
    const QImage expected = image.convertToFormat(QImage::Format_RGB888);

    const std::string bmp = fuzz::ScratchPath("saved.bmp");
    FUZZ_CHECK(vcl::SavePicture(image, bmp), "BMP not written");
    const uint64_t rowBytes = (uint64_t(image.width()) * 3 + 3) / 4 * 4;
    FUZZ_CHECK(std::filesystem::file_size(bmp) == 54 + rowBytes * uint64_t(image.height()),
               "BMP size " + std::to_string(std::filesystem::file_size(bmp)));
    SamePixels(expected, ReadOurs(bmp), "own BMP reader");
    QImage qt;
    FUZZ_CHECK(qt.load(QString::fromStdString(bmp), "BMP"), "Qt does not read the BMP");
    SamePixels(expected, qt, "Qt's BMP reader");
    FUZZ_CHECK(qt.dotsPerMeterX() == 2835 && qt.dotsPerMeterY() == 2835, "BMP resolution");

    const std::string tga = fuzz::ScratchPath("saved.tga");
    FUZZ_CHECK(vcl::SavePicture(image, tga), "TGA not written");
    SamePixels(expected, ReadOurs(tga), "own TGA reader");
    return 0;
}
