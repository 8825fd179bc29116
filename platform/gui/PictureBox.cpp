#include "platform/gui/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vcl {

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {}

void TPictureBox::SetPicture(const QImage& picture) {
    picture_ = picture.copy();
    PictureChanged();
}

void TPictureBox::Clear() {
    picture_ = QImage();
    PictureChanged();
}

void TPictureBox::PictureChanged() {
    scaled_ = QImage();
    if (AutoSize) setFixedSize(picture_.isNull() ? QSize(57, 57) : picture_.size());
    update();
}

void TPictureBox::RepaintRows(int top, int bottom) {
    const QRect rows = QRect(0, top, width(), bottom - top + 1) & visibleRegion().boundingRect();
    if (!rows.isEmpty()) repaint(rows);
}

QSize FitProportionally(QSize picture, QSize box) {
    int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0) return picture;
    const int bw = box.width(), bh = box.height();
    if (static_cast<qint64>(bw) * h <= static_cast<qint64>(bh) * w)
        return QSize(bw, static_cast<int>(static_cast<qint64>(h) * bw / w));
    return QSize(static_cast<int>(static_cast<qint64>(w) * bh / h), bh);
}

QRect TPictureBox::TargetRect() const {
    if (picture_.isNull()) return {};
    const int bw = width(), bh = height();
    int w = picture_.width(), h = picture_.height();
    if (Stretch && !Proportional) {
        w = bw;
        h = bh;
    } else if (Proportional && (Stretch || w > bw || h > bh)) {
        const QSize fit = FitProportionally(picture_.size(), size());
        w = fit.width();
        h = fit.height();
    }
    int x = 0, y = 0;
    if (Center) {
        x = (bw - w) / 2;
        y = (bh - h) / 2;
    }
    return QRect(x, y, w, h);
}

void TPictureBox::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    const QRect target = TargetRect();
    const QRect exposed = event->rect() & target;
    if (exposed.isEmpty()) return;
    QPainter painter(this);
    if (target.size() != picture_.size()) {
        // Scaled once for the box's size (and again after the picture changed), so a
        // repaint of a few rows scales nothing.
        if (scaled_.size() != target.size() || scaledOf_ != picture_.cacheKey()) {
            scaled_ = picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            scaledOf_ = picture_.cacheKey();
        }
        painter.drawImage(exposed.topLeft(), scaled_, exposed.translated(-target.topLeft()));
        return;
    }
    const QRect r = exposed.translated(-target.topLeft()); // in the picture's pixels
    if (picture_.depth() < 8) {
        painter.drawImage(exposed.topLeft(), picture_, r);
        return;
    }
    // A view of just the exposed part, so no more than it is converted for the screen.
    QImage view(picture_.constScanLine(r.top()) + size_t(r.left()) * size_t(picture_.depth() / 8),
                r.width(), r.height(), picture_.bytesPerLine(), picture_.format());
    if (picture_.format() == QImage::Format_Indexed8) view.setColorTable(picture_.colorTable());
    painter.drawImage(exposed.topLeft(), view);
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

void TPictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e); // what a box without the signal does with it
    emit DblClick();
}

} // namespace vcl
