// Picture files by extension (BMP, TGA, PNG, JPEG) on any bytes: a picture,
// EInvalidGraphic or (for a header claiming more than the limit) EOutOfMemory, nothing else; what loads converts like any other picture.
#include <QImage>
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/PictureMemory.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/PictureMemoryProbe.h"

namespace {

void Use(const QImage& image, const std::string& kind) {
    FUZZ_CHECK(!image.isNull() && image.width() > 0 && image.height() > 0, kind);
    // The editor reads palette indices through the colour table: it must hold them all.
    if (image.format() == QImage::Format_Indexed8)
        FUZZ_CHECK(image.colorCount() >= 256,
                   kind + " colours " + std::to_string(image.colorCount()));
    if (qint64(image.width()) * image.height() <= (1 << 20)) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        FUZZ_CHECK(rgb.size() == image.size(), kind);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Below the fuzzer's own allocation limit: a claim beyond it is out of memory.
    static const bool limited = (vcl::picture::SetPictureMemoryLimit(uint64_t(256) << 20), true);
    (void)limited;
    static const char* const kinds[] = {"bmp", "tga", "png", "jpg"};
    fuzz::Input in(data, size);
    const std::string kind = kinds[in.Byte() % 4];
    const std::string file = fuzz::ScratchPath("picture." + kind);
    fuzz::WriteFile(file, in.Rest());
    try {
        Use(vcl::LoadPicture(file), kind);
    } catch (const vcl::EInvalidGraphic&) {
    } catch (const vcl::EOutOfMemory&) {}
    if (kind == "bmp") {
        try {
            Use(vcl::LoadBitmap(file), "LoadBitmap");
        } catch (const vcl::EInvalidGraphic&) {
        } catch (const vcl::EOutOfMemory&) {}
    }
    return 0;
}
