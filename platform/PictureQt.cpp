// Qt's image readers, with the picture's memory asked for first instead of under Qt's cap,
// and the depth of the file's pixels kept where Qt widens them.
#include <QImageReader>
#include <mutex>
#include <QBuffer>
#include "platform/Picture.h"
#include "platform/PictureMemory.h"
#include "platform/PictureQt.h"

namespace vcl {

namespace {

const char* const kFileBitsKey = "FileBitsPerPixel";

// Qt's cap (charged at 4 bytes a pixel whatever the format) would refuse pictures the
// tools must take, and its refusal reads as a broken file. The cap is Qt's own and one
// for the process; our limit (AllocatePicture) takes its place.
void LiftQtCap() {
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(0); });
}

// Indices beyond a short colour table would read outside it in later conversions.
void PadColourTable(QImage& image) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() >= 256) return;
    QList<QRgb> table = image.colorTable();
    table.resize(256, qRgb(0, 0, 0));
    image.setColorTable(table);
}

} // namespace

int StoredBitsPerPixel(const QImage& image) {
    bool ok = false;
    const int bits = image.text(kFileBitsKey).toInt(&ok);
    return ok && bits > 0 ? bits : image.depth();
}

namespace picture {

void KeepFileBits(QImage& image, int fileBits) {
    if (fileBits > 0 && fileBits != image.depth())
        image.setText(kFileBitsKey, QString::number(fileBits));
}

int BmpFileBits(std::string_view head) {
    const auto* p = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < 30 || p[0] != 'B' || p[1] != 'M') return 0;
    const int at = p[14] == 12 && !p[15] && !p[16] && !p[17] ? 24 : 28;
    return p[at] | p[at + 1] << 8;
}

int PngFileBits(std::string_view head) {
    const auto* p = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < 26 || head.substr(1, 3) != "PNG" || head.substr(12, 4) != "IHDR") return 0;
    static const int channels[7] = {1, 0, 3, 1, 2, 0, 4}; // by colour type
    return p[25] <= 6 ? p[24] * channels[p[25]] : 0;
}

QImage DecodeWithQt(std::string_view bytes, const char* format, int fileBits) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadWithQt(buffer, format, fileBits);
}

QImage ReadWithQt(QIODevice& device, const char* format, int fileBits) {
    LiftQtCap();
    QImageReader reader(&device, format);
    QImage image;
    const QSize size = reader.size();
    const QImage::Format kind = reader.imageFormat();
    // The reader fills a picture of its size and format in place, so a picture too
    // large to hold is told apart from a broken file before any pixel is read.
    if (size.isValid() && !size.isEmpty() && kind != QImage::Format_Invalid)
        image = AllocatePicture(size, kind);
    if (!reader.read(&image)) return {};
    PadColourTable(image);
    KeepFileBits(image, fileBits);
    return image;
}

} // namespace picture
} // namespace vcl
