#include "editor/core/view/MapRenderer.h"
#include "editor/core/model/EditorState.h"
#include <QPainter>
#include <cmath>
#include "editor/core/view/MapRaster.h"
#include "editor/core/view/ViewMapping.h"
#include "platform/Exceptions.h"

namespace orvan {

QColor KindColour(uint8_t kind) {
    switch (kind) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 255, 0);
    case 4: return QColor(255, 0, 0);
    case 5: return QColor(255, 0, 255);
    default: return QColor(0, 0, 0);
    }
}

int ReliefPixel(double v) {
    return static_cast<int>(RoundHalfEven(v * 161.0 / 800.0)) + 80;
}

TReliefRect ReliefSourceRect(const TViewState& view) {
    return {ReliefPixel(view.ViewX1), ReliefPixel(view.ViewY1), ReliefPixel(view.ViewX2), ReliefPixel(view.ViewY2)};
}

QSize MapBoxSize(const TViewState& view) {
    if (!(view.Scale > 0))
        throw vcl::EInvalidOperation("Invalid scale: " + std::to_string(view.Scale) + " px/m");
    // Checked in floating point first: a huge Scale must not wrap into a small box.
    const double w = std::fabs((static_cast<double>(view.ViewX2) - view.ViewX1) * view.Scale);
    const double h = std::fabs((static_cast<double>(view.ViewY2) - view.ViewY1) * view.Scale);
    if (!(w <= kMaxBoxSide + 1.0 && h <= kMaxBoxSide + 1.0))
        throw vcl::EOutOfResources("Out of system resources");
    const int bw = std::abs(MetresToPx(view, static_cast<double>(view.ViewX2) - view.ViewX1));
    const int bh = std::abs(MetresToPx(view, static_cast<double>(view.ViewY2) - view.ViewY1));
    if (bw > kMaxBoxSide || bh > kMaxBoxSide || int64_t(bw) * bh > kMaxBoxPixels)
        throw vcl::EOutOfResources("Out of system resources");
    return QSize(bw, bh);
}

void DrawBackground(const TViewState& view, QImage& box, const QImage* relief) {
    QPainter p(&box);
    p.fillRect(QRect(0, 0, box.width(), box.height()), BackgroundColour());
    if (!relief || relief->isNull()) return;
    const TReliefRect s = ReliefSourceRect(view);
    const int sw = s.Right - s.Left, sh = s.Bottom - s.Top;
    if (sw <= 0 || sh <= 0) return;
    // One scaled blit; the painter trims the part of the source outside the relief
    // and the target with it, so the background stays there.
    p.drawImage(QRectF(0, 0, box.width(), box.height()), *relief,
                QRectF(s.Left, s.Top, sw, sh));
}

void DrawObjects(const TViewState& view, QImage& box, const TObjectList& objects, const TCObject* selected) {
    if (box.depth() != 32) box.convertTo(QImage::Format_RGB32);  // the canvas writes 32-bit pixels
    TBoxCanvas canvas(box);
    const QRgb white = qRgb(255, 255, 255);
    const int w = box.width(), h = box.height();
    for (const auto& obj : objects) {
        const TCCat* cat = obj->Cat;
        if (!cat) continue;
        const QPoint c = WorldToScreen(view, obj->Pos);
        if (c.x() < 0 || c.x() > w || c.y() < 0 || c.y() > h) continue;
        if (cat->Name == "null") continue;
        const QRgb pen = KindColour(cat->Kind).rgb();
        canvas.pen = pen;
        DrawCircle(canvas, c.x(), c.y(), MetresToPx(view, cat->Radius));
        if (obj.get() == selected) {
            canvas.pen = white;
            DrawCircle(canvas, c.x(), c.y(), MetresToPx(view, cat->Radius / 2));
            canvas.pen = pen;
        }
        const float a = DirToAngle(obj->Dir);
        TWorldPos end;
        end.X = static_cast<float>(obj->Pos.X + std::cos(a) * cat->Radius);
        end.Y = static_cast<float>(obj->Pos.Y + std::sin(a) * cat->Radius);
        DrawLine(canvas, c, WorldToScreen(view, end));
    }
}

} // namespace orvan
