// The BMP and TGA writers: a picture of any common format and size written, then read
// back, has the pixels Qt's own 24-bit conversion gives; a file holds the same bytes
// as the encoder's text.
#include <QImage>
#include <fstream>
#include <sstream>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/PictureBytes.h"

namespace {

const QImage::Format kFormats[] = {
    QImage::Format_RGB32,    QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
    QImage::Format_RGB888,   QImage::Format_BGR888, QImage::Format_Indexed8,
    QImage::Format_Grayscale8, QImage::Format_RGB16, QImage::Format_RGBA8888,
};

QImage Build(fuzz::Input& in) {
    const int width = in.Byte() % 65, height = in.Byte() % 65;
    const QImage::Format format = kFormats[in.Byte() % std::size(kFormats)];
    QImage image(width, height, format);
    if (image.isNull()) return image;
    int colours = 0;
    if (format == QImage::Format_Indexed8) {
        colours = 1 + in.Byte();
        if (colours > 256) colours = 256;
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i) table.push_back(qRgba(in.Byte(), in.Byte(), in.Byte(), 255));
        image.setColorTable(table);
    }
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i) line[i] = in.Byte();
        if (colours)
            for (int x = 0; x < width; ++x) line[x] = uchar(line[x] % colours);
    }
    // Premultiplied pixels may not exceed their alpha.
    if (format == QImage::Format_ARGB32_Premultiplied)
        for (int y = 0; y < height; ++y) {
            auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int a = qAlpha(px[x]);
                px[x] = qRgba(qMin(qRed(px[x]), a), qMin(qGreen(px[x]), a), qMin(qBlue(px[x]), a), a);
            }
        }
    return image;
}

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Compare(const QImage& expected, const std::string& bytes, const std::string& ext) {
    const std::string file = fuzz::ScratchPath("written." + ext);
    fuzz::WriteFile(file, bytes);
    QImage back;
    try {
        back = vcl::LoadPicture(file);
    } catch (const vcl::Exception& e) {
        fuzz::Fail("written picture does not read back", ext + ": " + e.what());
    }
    FUZZ_CHECK(back.size() == expected.size(), ext);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            FUZZ_CHECK((back.pixel(x, y) & 0xFFFFFF) == (expected.pixel(x, y) & 0xFFFFFF),
                       ext + " pixel " + std::to_string(x) + "," + std::to_string(y));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QImage image = Build(in);
    const std::string bmp = picturebytes::EncodeBmp24(image);
    const std::string tga = picturebytes::EncodeTga24(image);
    if (image.isNull()) {
        FUZZ_CHECK(bmp.empty() && tga.empty(), "null picture encoded");
        FUZZ_CHECK(!vcl::SavePicture(image, fuzz::ScratchPath("null.bmp")), "null picture saved");
        return 0;
    }
    const QImage expected = image.convertToFormat(QImage::Format_RGB888);
    Compare(expected, bmp, "bmp");
    Compare(expected, tga, "tga");
    // SavePicture puts the same bytes into its file.
    FUZZ_CHECK(vcl::SavePicture(image, fuzz::ScratchPath("saved.bmp")) &&
                   Slurp(fuzz::ScratchPath("saved.bmp")) == bmp, "saved BMP differs");
    FUZZ_CHECK(vcl::SavePicture(image, fuzz::ScratchPath("saved.tga")) &&
                   Slurp(fuzz::ScratchPath("saved.tga")) == tga, "saved TGA differs");
    return 0;
}
