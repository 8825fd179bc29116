// Device-independent bitmaps: the plain and indexed readers, the 24-bit writer, and a
// size check for the Qt reader.
#include "platform/PictureBmp.h"
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>
#include "platform/Exceptions.h"
#include "platform/FileDescriptor.h"
#include "platform/PictureMemory.h"
#include "platform/PictureQt.h"
#include "platform/TextFile.h"

namespace vcl::picture {
namespace {

uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
void Put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v), p[1] = uint8_t(v >> 8); }
void Put32(uint8_t* p, uint32_t v) { Put16(p, v), Put16(p + 2, v >> 16); }

// At most this many rows go to one system call (the usual IOV_MAX).
constexpr int kRowsPerCall = 512;

// Where the pixels start: the header's offset, or straight after the info header when
// that offset points into the headers or past the file.
uint64_t PixelOffset(const uint8_t* p, uint64_t size) {
    const uint64_t infoEnd = 14 + uint64_t(U32(p + 14));
    const uint64_t offset = U32(p + 10);
    return offset < infoEnd || offset > size ? infoEnd : offset;
}

struct PlainBmp24 {
    int32_t width = 0, height = 0; // height < 0: rows stored top row first
    size_t rowBytes = 0, offset = 0;
};

bool ParsePlainBmp24(std::string_view head, uint64_t size, PlainBmp24& bmp) {
    const auto* p = reinterpret_cast<const uint8_t*>(head.data());
    if (U32(p + 14) < 40 || (p[28] | (p[29] << 8)) != 24 || U32(p + 30) != 0) return false;
    bmp.width = int32_t(U32(p + 18)), bmp.height = int32_t(U32(p + 22));
    bmp.rowBytes = (size_t(bmp.width) * 24 + 31) / 32 * 4;
    bmp.offset = size_t(PixelOffset(p, size));
    return true;
}

// The 54 header bytes of a 24-bit BMP of w by h (rows padded to rowBytes).
void Bmp24Header(uint64_t w, uint64_t h, uint64_t rowBytes, uint8_t head[54]) {
    const uint64_t fileSize = 54 + rowBytes * h;
    if (fileSize > 0xFFFFFFFFu || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        throw EInvalidGraphic("Picture too large for a BMP file");
    std::memset(head, 0, 54);
    head[0] = 'B', head[1] = 'M';
    Put32(head + 2, uint32_t(fileSize));
    Put32(head + 10, 54);
    Put32(head + 14, 40);
    Put32(head + 18, uint32_t(w));
    Put32(head + 22, uint32_t(h));
    Put16(head + 26, 1);
    Put16(head + 28, 24);
    Put32(head + 34, uint32_t(rowBytes * h));
    Put32(head + 38, 2835);
    Put32(head + 42, 2835);
}

// Reads or writes all of iov, resuming after short transfers; false on an error or an
// early end of file.
template <typename Transfer> bool TransferAll(std::vector<iovec>& iov, Transfer transfer) {
    size_t first = 0;
    while (first < iov.size()) {
        const ssize_t n =
            RetryOnInterrupt([&] { return transfer(iov.data() + first, int(iov.size() - first)); });
        if (n <= 0) return false;
        size_t done = size_t(n);
        while (first < iov.size() && done >= iov[first].iov_len) done -= iov[first++].iov_len;
        if (done) {
            iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + done;
            iov[first].iov_len -= done;
        }
    }
    return true;
}

} // namespace

bool BmpLooksComplete(std::string_view bytes) { return BmpLooksComplete(bytes, bytes.size()); }

bool BmpLooksComplete(std::string_view head, uint64_t size) {
    const auto* p = reinterpret_cast<const uint8_t*>(head.data());
    if (head.size() < std::min<uint64_t>(size, 54)) return false;
    if (size < 26 || p[0] != 'B' || p[1] != 'M') return false;
    const uint32_t infoSize = U32(p + 14);
    int64_t width, height;
    uint32_t bits, compression = 0;
    if (infoSize == 12) {
        width = p[18] | (p[19] << 8), height = int16_t(p[20] | (p[21] << 8)),
        bits = p[24] | (p[25] << 8);
    } else {
        if (infoSize < 40 || size < 14 + 40) return false;
        width = int32_t(U32(p + 18)), height = int32_t(U32(p + 22));
        bits = p[28] | (p[29] << 8), compression = U32(p + 30);
    }
    if (width <= 0 || height == 0 || width > 0xFFFFFF || height < -0xFFFFFF || height > 0xFFFFFF)
        return false;
    if (compression == 1 || compression == 2) return true; // RLE: Qt stops at the data's end
    if (compression != 0 && compression != 3 && compression != 6) return false;
    const uint64_t rowBytes = (uint64_t(width) * bits + 31) / 32 * 4;
    return PixelOffset(p, size) + rowBytes * uint64_t(height < 0 ? -height : height) <= size;
}

QImage DecodePlainBmp24(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    PlainBmp24 bmp;
    if (!ParsePlainBmp24(bytes, bytes.size(), bmp)) return {};
    const int rows = bmp.height < 0 ? -bmp.height : bmp.height;
    QImage image(bmp.width, rows, QImage::Format_BGR888);
    if (image.isNull()) return {};
    for (int y = 0; y < rows; ++y) {
        const uint8_t* src =
            p + bmp.offset + size_t(bmp.height < 0 ? y : rows - 1 - y) * bmp.rowBytes;
        std::memcpy(image.scanLine(y), src, size_t(bmp.width) * 3);
    }
    return image;
}

QImage ReadPlainBmp24(int fd, std::string_view head, uint64_t fileSize) {
    PlainBmp24 bmp;
    if (!ParsePlainBmp24(head, fileSize, bmp)) return {};
    const int rows = bmp.height < 0 ? -bmp.height : bmp.height;
    // A picture too large to hold raises EOutOfMemory here, not a broken file's null.
    QImage image =
        OutOfMemoryAsError([&] { return NewPicture(bmp.width, rows, QImage::Format_BGR888); });
    // Stored rows are padded as the picture's own, so each lands whole in its row.
    if (image.isNull() || size_t(image.bytesPerLine()) != bmp.rowBytes) return {};
    std::vector<iovec> iov;
    for (int first = 0; first < rows; first += kRowsPerCall) {
        const int count = std::min(kRowsPerCall, rows - first);
        iov.clear();
        for (int k = first; k < first + count; ++k)
            iov.push_back({image.scanLine(bmp.height < 0 ? k : rows - 1 - k), bmp.rowBytes});
        off_t at = off_t(bmp.offset + size_t(first) * bmp.rowBytes);
        const bool read = TransferAll(iov, [&](const iovec* v, int n) {
            const ssize_t got = preadv(fd, v, n, at);
            if (got > 0) at += got;
            return got;
        });
        if (!read) return {};
    }
    return image;
}

QImage ReadIndexedBmp(int fd, std::string_view head, uint64_t fileSize) {
    // The 40-byte information header; a file with the short 12-byte one may end sooner.
    if (head.size() < 54) return {};
    const auto* p = reinterpret_cast<const uint8_t*>(head.data());
    const uint32_t infoSize = U32(p + 14), bits = p[28] | (p[29] << 8);
    if (infoSize < 40 || (bits != 1 && bits != 4 && bits != 8) || U32(p + 30) != 0) return {};
    const int32_t width = int32_t(U32(p + 18)), height = int32_t(U32(p + 22));
    const int rows = height < 0 ? -height : height;
    // A file cut short before its pixels or inside its colour table is refused.
    if (U32(p + 10) > fileSize) return {};
    const uint64_t offset = PixelOffset(p, fileSize);
    const size_t rowBytes = (size_t(width) * bits + 31) / 32 * 4;
    // The colour table: the entries it claims, as far as they lie before the pixels.
    const uint64_t tableAt = 14 + uint64_t(infoSize);
    uint64_t colours = U32(p + 46) ? std::min<uint64_t>(U32(p + 46), 256) : uint64_t(1) << bits;
    if (tableAt + 4 * colours > fileSize) return {};
    colours = std::min<uint64_t>(colours, offset > tableAt ? (offset - tableAt) / 4 : 0);
    if (tableAt + 4 * colours > head.size()) return {};
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (uint64_t i = 0; i < colours; ++i) {
        const uint8_t* c = p + tableAt + 4 * i;
        table[qsizetype(i)] = qRgb(c[2], c[1], c[0]);
    }
    QImage image(AllocatePicture(QSize(width, rows), QImage::Format_Indexed8));
    image.setColorTable(table);
    // Stored rows land in place when they are bytes already, else go through one buffer.
    const bool direct = bits == 8 && size_t(image.bytesPerLine()) == rowBytes;
    std::vector<uint8_t> stored(direct ? 0 : rowBytes);
    std::vector<iovec> iov;
    const int step = direct ? kRowsPerCall : 1;
    for (int first = 0; first < rows; first += step) {
        const int count = std::min(step, rows - first);
        iov.clear();
        for (int k = first; k < first + count; ++k)
            iov.push_back(
                {direct ? image.scanLine(height < 0 ? k : rows - 1 - k) : stored.data(), rowBytes});
        off_t at = off_t(offset + uint64_t(first) * rowBytes);
        const bool read = TransferAll(iov, [&](const iovec* v, int n) {
            const ssize_t got = preadv(fd, v, n, at);
            if (got > 0) at += got;
            return got;
        });
        if (!read) return {};
        if (direct) continue;
        uint8_t* line = image.scanLine(height < 0 ? first : rows - 1 - first);
        const int perByte = 8 / int(bits), mask = (1 << bits) - 1;
        for (int x = 0; x < width; ++x)
            line[x] =
                uint8_t(stored[size_t(x / perByte)] >> (8 - int(bits) * (x % perByte + 1)) & mask);
    }
    KeepFileBits(image, int(bits));
    return image;
}

namespace {

QImage DecodeBmp(std::string_view bytes) {
    if (!BmpLooksComplete(bytes)) return {};
    QImage plain = DecodePlainBmp24(bytes);
    return plain.isNull() ? DecodeWithQt(bytes, "BMP", BmpFileBits(bytes)) : plain;
}

} // namespace

QImage ReadBmpFile(const std::string& fileName) {
    const TFileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) throw FileOpenError(fileName, errno);
    const int fd = file.Get();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Enough for the headers of every kind the plain reader takes.
        const size_t want = size_t(std::min<off_t>(st.st_size, 4096));
        std::string head(want, '\0');
        const ssize_t read = ReadFull(fd, head.data(), head.size());
        if (read < 0) throw FileOpenError(fileName, errno ? errno : EIO);
        const size_t got = size_t(read);
        head.resize(got);
        if (got != want || !BmpLooksComplete(head, uint64_t(st.st_size))) return {};
        QImage plain = ReadPlainBmp24(fd, head, uint64_t(st.st_size));
        if (plain.isNull()) plain = ReadIndexedBmp(fd, head, uint64_t(st.st_size));
        if (!plain.isNull()) return plain;
        if (::lseek(fd, 0, SEEK_SET) != 0) throw FileOpenError(fileName, errno ? errno : EIO);
        QFile qfile;
        if (!qfile.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw FileOpenError(fileName, EIO);
        return ReadWithQt(qfile, "BMP", BmpFileBits(head));
    }
    // Not a plain file (a pipe, say): whatever it yields, read to its end.
    return DecodeBmp(ReadToEnd(fd, fileName, 0));
}

bool WriteBmp24File(const QImage& image, int fd) {
    const uint64_t w = image.width(), h = image.height();
    const uint64_t rowBytes = (w * 3 + 3) / 4 * 4;
    uint8_t head[54];
    Bmp24Header(w, h, rowBytes, head);
    static const char pad[4] = {};
    std::vector<iovec> iov{{head, sizeof head}};
    // Rows bottom-up in bands; another format is converted a band at a time, so the
    // picture is never held twice.
    for (int bottom = int(h) - 1; bottom >= 0; bottom -= kRowsPerCall / 2) {
        const int top = std::max(0, bottom - kRowsPerCall / 2 + 1);
        QImage band;
        if (image.format() != QImage::Format_BGR888)
            band =
                image.copy(0, top, int(w), bottom - top + 1).convertToFormat(QImage::Format_BGR888);
        for (int y = bottom; y >= top; --y) {
            const uchar* row = band.isNull() ? image.constScanLine(y) : band.constScanLine(y - top);
            iov.push_back({const_cast<uchar*>(row), size_t(w) * 3});
            if (rowBytes > w * 3) iov.push_back({const_cast<char*>(pad), size_t(rowBytes - w * 3)});
        }
        if (!TransferAll(iov, [fd](const iovec* v, int n) { return writev(fd, v, n); }))
            return false;
        iov.clear();
    }
    return iov.empty() ||
           TransferAll(iov, [fd](const iovec* v, int n) { return writev(fd, v, n); });
}

} // namespace vcl::picture
