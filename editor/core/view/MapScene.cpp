/*
 * Builds a TMapScene once: the box size, the relief and the objects placed in box pixels. Any part
 * of the box, or the whole box shrunk, is then drawn from it. Both ways share DrawBackgroundOf and
 * DrawObject, so a pixel shows the same in either. MakeScene must come first; after that the draw
 * calls may run as often as needed.
 */
#include "editor/core/view/MapScene.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "editor/core/view/MapRaster.h"
#include "editor/core/view/MapRenderer.h"
#include "editor/core/view/ViewMapping.h"

namespace orvan {

namespace {

// The relief pixel under the centre of box pixel i of n, for source pixels from..from+span-1.
int64_t SourceOf(int64_t i, int64_t n, int64_t from, int64_t span) {
    // For example, with n = 4, from = 10 and span = 2, pixel 0 gives 10 + 2 / 8 = 10 and pixel 3
    // gives 10 + 14 / 8 = 11.
    return from + (2 * i + 1) * span / (2 * n);
}

// The background and relief of the box pixels cols x rows (box pixel numbers, rising).
void DrawBackgroundOf(const TMapScene& scene, QImage& out, const std::vector<int64_t>& cols,
                      const std::vector<int64_t>& rows) {
    // Filled first so that pixels off the relief, or all pixels when there is no relief, keep the
    // background.
    out.fill(BackgroundColour());
    const QImage& relief = scene.Relief;
    if (relief.isNull() || out.isNull()) return;
    const TReliefRect s = ReliefSourceRect(scene.View);
    const int64_t sw = int64_t(s.Right) - s.Left, sh = int64_t(s.Bottom) - s.Top;
    const int64_t bw = scene.Box.width(), bh = scene.Box.height();
    // An empty source or box has nothing to sample, and this also keeps SourceOf from dividing by
    // zero.
    if (sw <= 0 || sh <= 0 || bw <= 0 || bh <= 0) return;
    // The source column of each column, -1 off the relief; the rows likewise.
    auto lookUp = [](const std::vector<int64_t>& box, int64_t n, int64_t from, int64_t span,
                     int64_t limit, int& lo, int& hi) {
        // lo and hi start at INT_MAX and -1, so when no source pixel is on the relief, hi < lo
        // tells the caller.
        std::vector<int> source(box.size());
        lo = INT_MAX;
        hi = -1;
        for (size_t i = 0; i < box.size(); ++i) {
            const int64_t src = SourceOf(box[i], n, from, span);
            source[i] = src >= 0 && src < limit ? static_cast<int>(src) : -1;
            if (source[i] >= 0) {
                lo = std::min(lo, source[i]);
                hi = std::max(hi, source[i]);
            }
        }
        return source;
    };
    int cl = 0, ch = 0, rl = 0, rh = 0;
    const std::vector<int> sc = lookUp(cols, bw, s.Left, sw, relief.width(), cl, ch);
    const std::vector<int> sr = lookUp(rows, bh, s.Top, sh, relief.height(), rl, rh);
    if (ch < cl || rh < rl) return;
    // Only the relief pixels shown, in 32 bits.
    const QImage src =
        relief.copy(cl, rl, ch - cl + 1, rh - rl + 1).convertToFormat(QImage::Format_RGB32);
    // cols and rows must hold one entry for each column and each row of out. Rows rise, so box
    // rows that share a source row are next to each other.
    for (int y = 0; y < out.height(); ++y) {
        if (sr[size_t(y)] < 0) continue;
        // The row above had the same source row and the column mapping is the same for every row,
        // so its pixels can be copied whole.
        if (y > 0 && sr[size_t(y)] == sr[size_t(y) - 1]) { // the row above again
            std::memcpy(out.scanLine(y), out.constScanLine(y - 1), size_t(out.width()) * 4);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sr[size_t(y)] - rl));
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (sc[size_t(x)] >= 0) px[x] = in[sc[size_t(x)] - cl];
    }
}

// Skipped when no pixel within Reach can fall on the canvas. Otherwise it draws the circle, then
// the white ring if selected, then the heading line. The pen is set back so the line keeps the
// object's colour.
void DrawObject(TBoxCanvas& canvas, const TViewState& view, const TSceneObject& o) {
    const int64_t cx = o.Centre.x(), cy = o.Centre.y();
    if (cx + o.Reach < canvas.left || cx - o.Reach >= canvas.left + canvas.columns ||
        cy + o.Reach < canvas.top || cy - o.Reach >= canvas.top + canvas.height)
        return;
    canvas.pen = o.Pen;
    DrawCircle(canvas, o.Centre.x(), o.Centre.y(), o.Radius);
    if (o.Selected) {
        canvas.pen = qRgb(255, 255, 255);
        DrawCircle(canvas, o.Centre.x(), o.Centre.y(), o.Ring);
        canvas.pen = o.Pen;
    }
    const float a = DirToAngle(o.Dir);
    TWorldPos end;
    end.X = static_cast<float>(o.Pos.X + std::cos(a) * o.Metres);
    // The line's end is found in world metres and then mapped, so it lands where the full-box
    // drawing puts it.
    end.Y = static_cast<float>(o.Pos.Y + std::sin(a) * o.Metres);
    DrawLine(canvas, o.Centre, WorldToScreen(view, end));
}

// How far from the centre the object's pixels can lie: its radius, and the line's end
// with the rounding of its 32-bit world position, in pixels, and a pixel's rounding more.
int ReachOf(const TViewState& view, const TCObject& obj, float radius) {
    const double r = std::fabs(double(radius));
    const double span =
        std::max(std::fabs(double(obj.Pos.X)), std::fabs(double(obj.Pos.Y))) + r + 1;
    // For example, with r = 2, Pos (100, -50) and Scale 10: span = 103 and px is about 23.0. The
    // cap keeps a huge scale from overflowing the int.
    const double px = (r + span * 2.5e-7) * view.Scale + 3;
    return px < double(INT_MAX) ? static_cast<int>(px) : INT_MAX;
}

// Box numbers from, from + 1, and so on for n values; a negative n gives none.
std::vector<int64_t> Run(int64_t from, int n) {
    std::vector<int64_t> v(size_t(std::max(n, 0)));
    for (size_t i = 0; i < v.size(); ++i) v[i] = from + int64_t(i);
    return v;
}

} // namespace

std::vector<TSceneObject> SceneObjects(const TViewState& view, QSize box,
                                       const TObjectList& objects, const TCObject* selected) {
    std::vector<TSceneObject> out;
    out.reserve(objects.size());
    QRgb pens[256];
    // All 256 kinds are looked up once, so each object's pen is a table index.
    for (int k = 0; k < 256; ++k) pens[k] = KindColour(uint8_t(k)).rgb();
    const int w = box.width(), h = box.height();
    for (const auto& obj : objects) {
        const TCCat* cat = obj->Cat;
        if (!cat) continue;
        const QPoint c = WorldToScreen(view, obj->Pos);
        // Only the centre decides, against the whole box.
        if (c.x() < 0 || c.x() > w || c.y() < 0 || c.y() > h) continue;
        if (cat->Name == "null") continue;
        out.push_back({c, MetresToPx(view, cat->Radius), MetresToPx(view, cat->Radius / 2),
                       ReachOf(view, *obj, cat->Radius), obj.get() == selected, pens[cat->Kind],
                       obj->Pos, obj->Dir, cat->Radius});
    }
    return out;
}

TMapScene MakeScene(const TViewState& view, const TObjectList& objects, const TCObject* selected,
                    const QImage* relief) {
    // MapBoxSize runs first, so a bad scale raises before any object is placed.
    TMapScene scene{view, MapBoxSize(view), relief ? *relief : QImage(), {}};
    scene.Objects = SceneObjects(view, scene.Box, objects, selected);
    return scene;
}

void DrawSceneObjects(const TMapScene& scene, QImage& part, QPoint origin) {
    if (part.depth() != 32) part.convertTo(QImage::Format_RGB32); // the canvas writes 32-bit pixels
    TBoxCanvas canvas(part, origin);
    for (const TSceneObject& o : scene.Objects) DrawObject(canvas, scene.View, o);
}

void DrawScenePart(const TMapScene& scene, QImage& part, QPoint origin) {
    if (part.depth() != 32) part.convertTo(QImage::Format_RGB32);
    // Box rows and columns from origin on, so the relief is sampled exactly as one bitmap of the
    // whole box would be.
    DrawBackgroundOf(scene, part, Run(origin.x(), part.width()), Run(origin.y(), part.height()));
    DrawSceneObjects(scene, part, origin);
}

int SampledPixel(int i, int n, int whole) {
    // Worked in 64 bits so that (2i + 1) times whole cannot overflow. For example, i = 1, n = 2
    // and whole = 5 give 3 * 5 / 4 = 3.
    return static_cast<int>((2 * int64_t(i) + 1) * whole / (2 * int64_t(n)));
}

QImage DrawSceneShrunk(const TMapScene& scene, QSize shown) {
    QImage out(shown, QImage::Format_RGB32);
    if (out.isNull()) return out;
    const int W = scene.Box.width(), H = scene.Box.height();
    std::vector<int64_t> cols(size_t(shown.width())), rows(size_t(shown.height()));
    for (size_t i = 0; i < cols.size(); ++i) cols[i] = SampledPixel(int(i), shown.width(), W);
    for (size_t j = 0; j < rows.size(); ++j) rows[j] = SampledPixel(int(j), shown.height(), H);
    DrawBackgroundOf(scene, out, cols, rows);
    // Each object goes to the shown rows that it can reach, in drawing order; each row is
    // then drawn as one box row, its columns shrunk.
    std::vector<std::vector<uint32_t>> reach(rows.size());
    // SampledPixel never falls as i grows, so the binary searches find the shown rows within
    // Centre.y plus or minus Reach. Indices are added in object order, which keeps the drawing
    // order in each row.
    for (size_t n = 0; n < scene.Objects.size(); ++n) {
        const TSceneObject& o = scene.Objects[n];
        const int64_t r = o.Reach;
        const auto lo = std::lower_bound(rows.begin(), rows.end(), int64_t(o.Centre.y()) - r);
        const auto hi = std::upper_bound(rows.begin(), rows.end(), int64_t(o.Centre.y()) + r);
        for (auto it = lo; it < hi; ++it) reach[size_t(it - rows.begin())].push_back(uint32_t(n));
    }
    for (size_t j = 0; j < rows.size(); ++j) {
        if (reach[j].empty()) continue;
        // A one-line image over out's own scan line, so the drawing goes straight into out.
        QImage row(out.scanLine(int(j)), out.width(), 1, out.bytesPerLine(), QImage::Format_RGB32);
        // The canvas covers W box columns of box row rows[j]. Plot keeps a box column only when it
        // lies under a shown column's centre, and drops pixels of any other row.
        TBoxCanvas canvas(row, QPoint(0, int(rows[j])), W);
        for (uint32_t n : reach[j]) DrawObject(canvas, scene.View, scene.Objects[n]);
    }
    return out;
}

} // namespace orvan
