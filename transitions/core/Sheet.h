#pragma once
// The run that paints the texture sheet: tiling, conversions and the row-by-row mix
// with a progress report every 8th row. No widgets: the window passes its hooks.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

namespace fesk {

// Rows and row bytes were counted in 16 bits: 12 * 5461 = 65532 bytes a row at most.
constexpr int kMaxTileSide = 5461;

// Refuses a tile side out of range or a mask narrower than the sheet before anything
// of the run changes. S = 0 passes: it ends at row 0 like any missing mask row.
void CheckRun(int side, const QImage& mask);

// Seconds left after row y of n: the time per row so far times the n - y rows left.
double SecondsLeft(int64_t start, int64_t now, int64_t frequency, int y, int n);
// One decimal, six significant digits, the user's decimal separator.
std::string FormatSecondsLeft(double seconds);

// Resizes the output picture to n by n at 24 bits, keeping what it held where the old
// and new pictures overlap and white elsewhere; a picture already that size is kept.
void SizeOutput(QImage& output, int n);

struct TRunHooks {
    std::function<void(const QImage& src, QImage& dst)> Tile; // default CopyTiles
    std::function<void(int n)> SizeDest;                      // before the output picture is sized
    std::function<void()> MaskChanged;                        // the mask was converted to 8 bits
    std::function<void(int n)> SetMaximum;                    // the progress bar's maximum
    // After rows 0, 8, 16...: false ends the run there (the window is closing).
    std::function<bool(int y, double secondsLeft)> Progress;
};

// A run with tile side `side` (already read and checked): two work pictures tiled from
// the grounds, the output sized, the mask to 8 bits in place, the mix into output.
// Raises EInvalidOperation "Scan line index out of range" at the first row the mask
// lacks (rows above it are mixed). Returns false when Progress stopped it.
bool RunSheet(int side, const QImage& ground1, const QImage& ground2, QImage& mask, QImage& output,
              const TRunHooks& hooks = {});

// The mix alone, rows [0, n) of the four pictures (for tests and benchmarks).
bool MixSheet(const QImage& a, const QImage& b, const QImage& mask, QImage& output, int n,
              const std::function<bool(int y, double secondsLeft)>& progress = {});

} // namespace fesk
