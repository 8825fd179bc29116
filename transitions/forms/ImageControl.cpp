/*
 * A widget that draws its Picture either stretched over itself, through a scaled copy kept until
 * the size or the picture changes, or unscaled from the top-left, clipped to the exposed area.
 * PictureChanged drops that copy and, with AutoSize, fixes the widget to the picture's size.
 * RepaintRows paints a band of rows at once.
 */
#include "transitions/forms/ImageControl.h"
#include <QPaintEvent>
#include <QPainter>

namespace fesk {

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::PictureChanged() {
    stretched_ = QImage();
    if (AutoSize) setFixedSize(Picture.isNull() ? QSize(57, 57) : Picture.size());
    update();
}

void TImage::RepaintRows(int top, int bottom) {
    // Example: top 10 and bottom 19 give a 10-row band, which is then cut to the visible part, so
    // a band scrolled out of view paints nothing.
    const QRect rows = QRect(0, top, width(), bottom - top + 1) & visibleRegion().boundingRect();
    if (!rows.isEmpty()) repaint(rows);
}

void TImage::paintEvent(QPaintEvent* event) {
    if (Picture.isNull()) return;
    QPainter painter(this);
    if (Stretch) {
        if (stretched_.size() != size())
            stretched_ = Picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(event->rect().topLeft(), stretched_, event->rect());
        return;
    }
    const QRect r = event->rect() & Picture.rect();
    if (r.isEmpty()) return;
    // Below 8 bits a pixel need not start on a byte, so no byte-offset view can be cut, and the
    // image is drawn with a source rectangle instead.
    if (Picture.depth() < 8) {
        painter.drawImage(r.topLeft(), Picture, r);
        return;
    }
    // A view of just the exposed part, so no more than it is converted for the screen.
    QImage view(Picture.constScanLine(r.top()) + size_t(r.left()) * (Picture.depth() / 8), r.width(),
                r.height(), Picture.bytesPerLine(), Picture.format());
    if (Picture.format() == QImage::Format_Indexed8) view.setColorTable(Picture.colorTable());
    painter.drawImage(r.topLeft(), view);
}

void TImage::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

} // namespace fesk
