#pragma once
// A picture's BMP or TGA file bytes, made by the tools' own writers, for tests that need
// a picture file's content without a file of their own.
#include <QImage>
#include <sys/mman.h>
#include <unistd.h>
#include <stdexcept>
#include <string>
#include "platform/PictureBmp.h"
#include "platform/PictureTga.h"

namespace picturebytes {

// A 24-bit BMP as SavePicture writes it; empty for a null picture.
inline std::string EncodeBmp24(const QImage& image) {
    std::string out;
    if (image.isNull()) return out;
    const int fd = memfd_create("bmp", MFD_CLOEXEC);
    if (fd < 0) throw std::runtime_error("memfd_create failed");
    const bool written = vcl::picture::WriteBmp24File(image, fd);
    const off_t size = lseek(fd, 0, SEEK_END);
    out.resize(size_t(size > 0 ? size : 0));
    size_t got = 0;
    while (written && got < out.size()) {
        const ssize_t n = pread(fd, out.data() + got, out.size() - got, off_t(got));
        if (n <= 0) break;
        got += size_t(n);
    }
    close(fd);
    if (!written || got != out.size()) throw std::runtime_error("BMP bytes not written");
    return out;
}

// A 24-bit TGA as SavePicture writes it; empty for a null picture.
inline std::string EncodeTga24(const QImage& image) {
    std::string out;
    if (image.isNull()) return out;
    const auto append = [](void* to, const char* data, size_t size) {
        static_cast<std::string*>(to)->append(data, size);
    };
    vcl::picture::WriteTga24(image, append, &out);
    return out;
}

} // namespace picturebytes
