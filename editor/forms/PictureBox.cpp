/*
 * Paints a private copy of an image into the rectangle that TargetRect computes from the Stretch,
 * Proportional and Center flags. It also forwards mouse presses, moves and releases to optional
 * callbacks with integer coordinates.
 */
#include "editor/forms/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {}

void TPictureBox::SetPicture(const QImage& picture) {
    // copy() detaches the stored image from the caller's, so later changes to the caller's image
    // do not show here.
    picture_ = picture.copy();
    update();
}

void TPictureBox::Clear() {
    picture_ = QImage();
    update();
}

QRect TPictureBox::TargetRect() const {
    if (picture_.isNull()) return {};
    const int bw = width(), bh = height();
    int w = picture_.width(), h = picture_.height();
    if (Stretch && !Proportional) {
        w = bw;
        h = bh;
    } else if (Proportional && (Stretch || w > bw || h > bh) && w > 0 && h > 0) {
        // Largest size with the picture's proportions that fits the box.
        if (static_cast<qint64>(bw) * h <= static_cast<qint64>(bh) * w) {
            // Width is the limit when bw·h ≤ bh·w; the 64-bit products keep this from overflowing.
            // For a 400x100 picture in a 200x200 box, 20000 ≤ 80000, so h = 100·200/400 = 50 and w
            // = 200.
            h = static_cast<int>(static_cast<qint64>(h) * bw / w);
            w = bw;
        } else {
            w = static_cast<int>(static_cast<qint64>(w) * bh / h);
            h = bh;
        }
    }
    int x = 0, y = 0;
    if (Center) {
        // The offsets go negative when an unshrunk picture is larger than the box.
        x = (bw - w) / 2;
        y = (bh - h) / 2;
    }
    return QRect(x, y, w, h);
}

void TPictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    // With smoothing off, enlarged pixels stay sharp blocks.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(TargetRect(), picture_);
}

void TPictureBox::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (OnMouseDown) OnMouseDown(e->button(), e->modifiers(), pt.x(), pt.y());
}

void TPictureBox::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    // The window system keeps sending moves while any button is held; only the buttons
    // that capture may pass them on from outside the visible box.
    if (!(e->buttons() & CaptureButtons) && !visibleRegion().contains(pt)) return;
    if (OnMouseMove) OnMouseMove(e->modifiers(), pt.x(), pt.y());
}

void TPictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (OnMouseUp) OnMouseUp(e->button(), e->modifiers(), pt.x(), pt.y());
}
