// Pictures by file extension: BMP and TGA of our own where Qt falls short, the rest
// through Qt's image readers and writers.
#include "platform/Picture.h"
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include "platform/Exceptions.h"
#include "platform/FileDescriptor.h"
#include "platform/PictureBmp.h"
#include "platform/PictureQt.h"
#include "platform/PictureTga.h"
#include "platform/TextFile.h"

namespace vcl {
namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

// Takes the text after the last dot of the final path part, with ASCII letters lowered:
// "/a.b/Photo.JPG" gives "jpg", while "/a.b/photo" gives an empty text because its only dot lies
// before the last slash.
std::string LowerExtension(const std::string& fileName) {
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = fileName.substr(dot + 1);
    // Bytes above 127 pass unchanged, since only 'A' to 'Z' are shifted.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ext;
}

bool IsJpeg(const std::string& ext) {
    return ext == "jpg" || ext == "jpeg" || ext == "jpe" || ext == "jfif";
}

// Qt's reader format for an extension, or an empty text when it has none.
QByteArray QtReaderFormat(const std::string& ext) {
    // The JPEG spellings map straight to "JPEG"; tga gets no Qt format because LoadPictureFile
    // decodes it with its own reader.
    if (IsJpeg(ext)) return "JPEG";
    if (ext.empty() || ext == "tga") return {};
    const QByteArray name = QByteArray::fromStdString(ext);
    // For example, "png" found in Qt's list comes back as "PNG"; an unlisted extension gives an
    // empty text.
    return QImageReader::supportedImageFormats().contains(name) ? name.toUpper() : QByteArray();
}

// Unlike the reader side, tga is not excluded here, but SavePicture handles tga before it asks.
QByteArray QtWriterFormat(const std::string& ext) {
    if (IsJpeg(ext)) return "JPEG";
    const QByteArray name = QByteArray::fromStdString(ext);
    return !ext.empty() && QImageWriter::supportedImageFormats().contains(name) ? name.toUpper()
                                                                                : QByteArray();
}

struct FileSink {
    FILE* file;
    bool failed = false;
};

// After the first short fwrite, later chunks are skipped and the failure waits for WriteFile to
// report it.
void WriteTo(void* context, const char* data, size_t size) {
    auto* sink = static_cast<FileSink*>(context);
    if (!sink->failed && std::fwrite(data, 1, size, sink->file) != size) sink->failed = true;
}

void WriteFile(const std::string& fileName, const QImage& image,
               void (*writer)(const QImage&, picture::ByteSink, void*)) {
    FilePtr f(std::fopen(fileName.c_str(), "wb"), &std::fclose);
    if (!f) throw FileCreateError(fileName, errno);
    // A 1 MiB full buffer gathers the writer's small chunks into large system writes.
    std::setvbuf(f.get(), nullptr, _IOFBF, 1 << 20);
    FileSink sink{f.get()};
    writer(image, &WriteTo, &sink);
    // fclose takes the released handle so it is closed once and a failed final flush counts as a
    // write error; when the sink already failed, f still owns the file and closes it while the
    // exception unwinds.
    if (sink.failed || std::fclose(f.release()) != 0) throw EWriteError("Stream write error");
}

QImage LoadPictureFile(const std::string& fileName) {
    const std::string ext = LowerExtension(fileName);
    const bool bmp = ext == "bmp" || ext == "dib" || ext == "rle";
    const QByteArray qtFormat = bmp ? QByteArray("BMP") : QtReaderFormat(ext);
    // Only three routes exist: the BMP reader, the TGA reader, or a format Qt reports it can read.
    if (!bmp && ext != "tga" && qtFormat.isEmpty())
        throw EInvalidGraphic("Unknown picture file extension (." + ext + ")");
    QImage image;
    if (bmp)
        image = picture::ReadBmpFile(fileName);
    else if (ext == "tga")
        image = picture::DecodeTga(ReadFileBytes(fileName));
    else {
        const std::string bytes = ReadFileBytes(fileName);
        // Only for png is the file's own bit depth passed on; other formats pass 0.
        image = picture::DecodeWithQt(bytes, qtFormat.constData(),
                                      ext == "png" ? picture::PngFileBits(bytes) : 0);
    }
    if (image.isNull()) {
        if (bmp) throw EInvalidGraphic("Bitmap image is not valid");
        // The message names the format, for example "PNG image is not valid".
        const std::string kind = ext == "tga" ? "TGA" : qtFormat.toStdString();
        throw EInvalidGraphic(kind + " image is not valid");
    }
    return image;
}

} // namespace

QImage LoadPicture(const std::string& fileName) {
    return OutOfMemoryAsError([&] { return LoadPictureFile(fileName); });
}

QImage LoadBitmap(const std::string& fileName) {
    QImage image = OutOfMemoryAsError([&] { return picture::ReadBmpFile(fileName); });
    // A file that is incomplete or cannot be decoded comes back as a null picture, not an
    // exception, so it is turned into the error here.
    if (image.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
    return image;
}

bool SavePicture(const QImage& image, const std::string& fileName) {
    // An empty picture creates no file at all.
    if (image.isNull() || image.width() == 0 || image.height() == 0) return false;
    const std::string ext = LowerExtension(fileName);
    // rle is read as BMP but not written as one; it falls through to Qt's writer list.
    if (ext == "bmp" || ext == "dib") {
        // Rows go to the system straight from the picture, without a buffer in between.
        TFileDescriptor f(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (!f.Valid()) throw FileCreateError(fileName, errno);
        // Close is checked as well, so an error reported only at close still raises.
        if (!picture::WriteBmp24File(image, f.Get()) || f.Close() != 0)
            throw EWriteError("Stream write error");
        return true;
    }
    if (ext == "tga") {
        WriteFile(fileName, image, &picture::WriteTga24);
        return true;
    }
    const QByteArray format = QtWriterFormat(ext);
    if (format.isEmpty()) return false;
    // Encoding into memory first means a failed encode returns false before the target file is
    // created or truncated.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) return false;
    FilePtr f(std::fopen(fileName.c_str(), "wb"), &std::fclose);
    if (!f) throw FileCreateError(fileName, errno);
    if (std::fwrite(encoded.constData(), 1, size_t(encoded.size()), f.get()) !=
            size_t(encoded.size()) ||
        std::fclose(f.release()) != 0)
        throw EWriteError("Stream write error");
    return true;
}

} // namespace vcl
