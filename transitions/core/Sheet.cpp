/*
 * Runs the texture-sheet job. CheckRun validates the input before anything changes. RunSheet tiles
 * both grounds into two 4·side square work pictures, resizes the output, reduces the mask to 8
 * bits, and hands the result to MixSheet. MixSheet blends row by row with MixRow and calls the
 * progress hook after every 8th row with a time estimate taken from the performance counter.
 */
#include "transitions/core/Sheet.h"
#include <algorithm>
#include <cstring>
#include "platform/Convert.h"
#include "platform/Counter.h"
#include "platform/Exceptions.h"
#include "platform/PictureMemory.h"
#include "transitions/core/Conversions.h"
#include "transitions/core/Mix.h"
#include "transitions/core/Tiling.h"

namespace fesk {

void CheckRun(int side, const QImage& mask) {
    if (side < 0 || side > kMaxTileSide)
        throw vcl::EConvertError("Rozmiar boku pojedynczego obrazu musi być liczbą od 1 do " +
                                 vcl::IntToStr(kMaxTileSide) + " (podano " + vcl::IntToStr(side) +
                                 ")");
    const int n = 4 * side;
    // Only the mask's width is checked here; a mask that is too short is caught by MixSheet at its
    // first missing row.
    if (side > 0 && mask.width() < n)
        throw vcl::EInvalidOperation("Maska musi mieć co najmniej " + vcl::IntToStr(n) + " na " +
                                     vcl::IntToStr(n) + " pikseli (ma " +
                                     vcl::IntToStr(mask.width()) + " na " +
                                     vcl::IntToStr(mask.height()) + ")");
}

double SecondsLeft(int64_t start, int64_t now, int64_t frequency, int y, int n) {
    // Example: 2000 ticks elapsed at 1000 ticks per second after row y = 9 of n = 512 gives 2000 /
    // 10000 = 0.2 s per row, times 503 rows left, which is 100.6 s.
    const int64_t perRows = int64_t(y + 1) * frequency;
    return double(static_cast<long double>(now - start) / perRows * (n - y));
}

std::string FormatSecondsLeft(double seconds) {
    return vcl::FloatToStrFixed(seconds, 6, 1, vcl::FormatSettings().DecimalSeparator);
}

void SizeOutput(QImage& output, int n) {
    if (n <= 0) {
        output = QImage();
        return;
    }
    // A picture of the right size and format keeps its buffer and pixels untouched.
    if (output.width() == n && output.height() == n && output.format() == QImage::Format_BGR888)
        return;
    QImage sized = vcl::picture::NewPicture(n, n, QImage::Format_BGR888);
    QImage old = output;
    output = QImage(); // the old pixels stay in `old` until copied
    if (!old.isNull() && old.format() != QImage::Format_BGR888)
        old = old.convertToFormat(QImage::Format_BGR888);
    const int keepW = std::min(n, old.width()), keepH = std::min(n, old.height());
    for (int y = 0; y < n; ++y) {
        uchar* row = sized.scanLine(y);
        // Rows below the old picture copy nothing, so the memset paints the whole row white;
        // shorter rows are white only past the copied bytes.
        const size_t kept = y < keepH ? size_t(keepW) * 3 : 0;
        if (kept) std::memcpy(row, old.constScanLine(y), kept);
        std::memset(row + kept, 0xFF, size_t(n) * 3 - kept);
    }
    output = sized;
}

bool MixSheet(const QImage& a, const QImage& b, const QImage& mask, QImage& output, int n,
              const std::function<bool(int y, double secondsLeft)>& progress) {
    const int64_t start = vcl::QueryPerformanceCounter();
    const int64_t frequency = vcl::QueryPerformanceFrequency();
    // S = 0 had its 16-bit row counter run from 0 to 65535: it stopped at row 0.
    const int rows = n > 0 ? n : 1;
    const uchar* aBits = a.constBits();
    const uchar* bBits = b.constBits();
    const uchar* mBits = mask.constBits();
    uchar* oBits = output.isNull() ? nullptr : output.bits();
    for (int y = 0; y < rows; ++y) {
        // The check runs before each row is mixed, so when it throws, every row above it is
        // already in the output.
        if (y >= a.height() || y >= b.height() || y >= output.height() || y >= mask.height())
            throw vcl::EInvalidOperation("Scan line index out of range");
        MixRow(aBits + y * a.bytesPerLine(), bBits + y * b.bytesPerLine(),
               mBits + y * mask.bytesPerLine(), oBits + y * output.bytesPerLine(), size_t(n));
        // Progress is reported at rows 0, 8, 16 and so on; a false reply returns at once, leaving
        // the output mixed only up to that row.
        if (y % 8 == 0 && progress &&
            !progress(y, SecondsLeft(start, vcl::QueryPerformanceCounter(), frequency, y, n)))
            return false;
    }
    return true;
}

bool RunSheet(int side, const QImage& ground1, const QImage& ground2, QImage& mask, QImage& output,
              const TRunHooks& hooks) {
    const int n = 4 * side;
    // Both work pictures are n by n at 24 bits, the layout that MixRow reads three bytes per pixel
    // from.
    QImage first = vcl::picture::NewPicture(n, n, QImage::Format_BGR888);
    QImage second = vcl::picture::NewPicture(n, n, QImage::Format_BGR888);
    if (hooks.Tile) {
        hooks.Tile(ground1, first);
        hooks.Tile(ground2, second);
    } else {
        CopyTiles(ground1, first, side);
        CopyTiles(ground2, second, side);
    }
    // SizeDest is called before SizeOutput, so the window learns the new size before the output
    // picture is replaced.
    if (hooks.SizeDest) hooks.SizeDest(n);
    SizeOutput(output, n);
    // MaskChanged is called only when the conversion actually changed the picture; a mask that is
    // already 8-bit triggers no hook.
    if (MaskTo8Bit(mask) && hooks.MaskChanged) hooks.MaskChanged();
    // The work and output pictures are made at 24 bits already; nothing to convert.
    if (hooks.SetMaximum) hooks.SetMaximum(n);
    return MixSheet(first, second, mask, output, n, hooks.Progress);
}

} // namespace fesk
