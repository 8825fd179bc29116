/*
 * Shows a map scene in a box the size of the whole map, while drawing only the part that lies
 * inside the parent's client area. ShowScene stores the scene, drops both cached images, resizes
 * the box and draws the visible part. HoldInView redraws the held bitmap whenever it is null or no
 * longer covers what is in view. paintEvent has two cases: when TargetRect is smaller than the map
 * it paints the scaled-down whole map from shrunk_, and otherwise it copies from the held bitmap,
 * offset by origin_.
 */
#include "editor/forms/MapBox.h"

#include <QPaintEvent>
#include <QPainter>
#include "platform/gui/Application.h"

namespace orvan {

TMapBox::TMapBox(QWidget* parent) : vcl::TPictureBox(parent) {}

TMapBox::~TMapBox() = default;

void TMapBox::ShowScene(TMapScene scene) {
    scene_ = std::make_unique<TMapScene>(std::move(scene));
    // Both cached images belong to the previous scene. The null Bitmap() also makes HoldInView
    // draw, because a null bitmap is never taken as holding the view.
    shrunk_ = QImage();
    Bitmap() = QImage();
    // The scroll box places the box for its new size at once when shown; the part in
    // view follows from there.
    resize(scene_->Box);
    HoldInView();
    update();
}

QSize TMapBox::MapSize() const { return scene_ ? scene_->Box : QSize(); }

QRect TMapBox::TargetRect() const {
    if (!scene_) return {};
    const QSize map = scene_->Box;
    // A map larger than the box is shown whole, scaled down.
    if (map.width() > width() || map.height() > height())
        return QRect(QPoint(0, 0), vcl::FitProportionally(map, size()));
    return QRect(QPoint(0, 0), map);
}

QRect TMapBox::InView() const {
    const QWidget* client = parentWidget();
    if (!client) return rect();
    // The parent's origin, mapped into box coordinates, is the top-left of the visible part. For
    // example, with the box scrolled by (200, 50) and a 300x200 client, this gives (200, 50, 300,
    // 200) before clipping to rect().
    return QRect(mapFromParent(QPoint(0, 0)), client->size()) & rect();
}

void TMapBox::HoldInView() {
    if (!scene_) return;
    // This is also clipped to the map, because the box can be larger than the map.
    const QRect want = InView() & QRect(QPoint(0, 0), scene_->Box);
    const QRect held(origin_, Bitmap().size());
    if (!Bitmap().isNull() && held.contains(want)) return;
    if (want.isEmpty()) return;
    QImage part(want.size(), QImage::Format_RGB32);
    // A null image here means the allocation failed, and that is reported as std::bad_alloc.
    if (part.isNull()) throw std::bad_alloc();
    DrawScenePart(*scene_, part, want.topLeft());
    origin_ = want.topLeft();
    Bitmap() = std::move(part);
}

void TMapBox::paintEvent(QPaintEvent* event) {
    if (!scene_) return;
    const QRect target = TargetRect();
    const QRect exposed = event->rect() & target;
    if (exposed.isEmpty()) return;
    vcl::Guarded([&] {
        QPainter painter(this);
        if (target.size() != scene_->Box) {
            // The shrunk image is redrawn only when the target size changes, so repeated paints at
            // one size reuse it.
            if (shrunk_.size() != target.size()) shrunk_ = DrawSceneShrunk(*scene_, target.size());
            painter.drawImage(exposed.topLeft(), shrunk_, exposed);
            return;
        }
        HoldInView();
        const QRect held = QRect(origin_, Bitmap().size()) & exposed;
        // held is in box coordinates; translating it by -origin_ gives the matching source
        // rectangle inside Bitmap().
        if (!held.isEmpty()) painter.drawImage(held.topLeft(), Bitmap(), held.translated(-origin_));
    });
}

} // namespace orvan
