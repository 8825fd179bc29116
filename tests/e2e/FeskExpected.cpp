// Helper of the Fesk end-to-end run: writes its input pictures, and the sheet that the
// run's own code paints from them, to compare with what the window saved.
//   fesk_e2e_expected inputs <dir>
//   fesk_e2e_expected sheet <ground1> <ground2> <mask> <side> <out.bmp>
#include <cstdio>
#include <exception>
#include <string>
#include "platform/Picture.h"
#include "transitions/core/Sheet.h"

namespace {

// Patterns with every byte varying, so a swapped ground or a misread mask shows.
QImage Pattern(int width, int height, int seed) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y,
                qRgb((x * 2 + seed) & 255, (y * 3 + seed * 5) & 255, ((x ^ y) + seed * 7) & 255));
    return image;
}

// 24-bit, so the run turns it to 8 bits first: grey ramps and a few colours.
QImage Mask(int side) {
    QImage image(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int v = ((x + y) / 4) & 255;
            image.setPixel(x, y, (x / 64 + y / 64) % 5 == 0 ? qRgb(v, 255 - v, 40) : qRgb(v, v, v));
        }
    return image;
}

int Inputs(const std::string& dir) {
    if (!vcl::SavePicture(Pattern(150, 140, 1), dir + "/ground1.bmp") ||
        !vcl::SavePicture(Pattern(128, 128, 90), dir + "/ground2.tga") ||
        !Mask(512).save(QString::fromStdString(dir + "/mask.png"))) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}

int Sheet(const std::string& g1, const std::string& g2, const std::string& maskName, int side,
          const std::string& out) {
    QImage mask = vcl::LoadPicture(maskName);
    QImage sheet;
    fesk::CheckRun(side, mask);
    fesk::RunSheet(side, vcl::LoadPicture(g1), vcl::LoadPicture(g2), mask, sheet);
    if (!vcl::SavePicture(sheet, out)) {
        std::fprintf(stderr, "nothing written to %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string what = argc > 1 ? argv[1] : "";
        if (what == "inputs" && argc == 3) return Inputs(argv[2]);
        if (what == "sheet" && argc == 7)
            return Sheet(argv[2], argv[3], argv[4], std::stoi(argv[5]), argv[6]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: %s inputs <dir> | sheet <ground1> <ground2> <mask> <side> <out.bmp>\n",
                 argv[0]);
    return 2;
}
