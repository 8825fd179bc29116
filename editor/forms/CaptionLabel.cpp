#include "editor/forms/CaptionLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace orvan {

namespace {

constexpr int kFrameMs = 15;

} // namespace

TCaptionLabel::TCaptionLabel(const QString& text, int lines, QWidget* parent)
    : QLabel(parent), lines_(lines) {
    setTextFormat(Qt::PlainText); // a message is shown as it is, never as markup
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setText(text);
    FitHeight();
    redraw_.setSingleShot(true);
    connect(&redraw_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QSize TCaptionLabel::sizeHint() const { return {0, height_}; }

QSize TCaptionLabel::minimumSizeHint() const { return sizeHint(); }

void TCaptionLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) FitHeight();
    frame_ = QPixmap();
}

void TCaptionLabel::FitHeight() {
    const QMargins m = contentsMargins();
    height_ = lines_ * fontMetrics().lineSpacing() + m.top() + m.bottom() + 2 * margin();
    setFixedHeight(height_);
}

void TCaptionLabel::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const bool fits = !frame_.isNull() && frame_.size() == size() * dpr;
    if (!fits || (shown_ != text() && sinceDrawn_.elapsed() >= kFrameMs)) {
        Draw();
    } else if (shown_ != text() && !redraw_.isActive()) {
        redraw_.start(static_cast<int>(std::max<qint64>(1, kFrameMs - sinceDrawn_.elapsed())));
    }
    QPainter p(this);
    drawFrame(&p);
    p.drawPixmap(0, 0, frame_);
}

void TCaptionLabel::DrawNow() {
    redraw_.stop();
    if (shown_ != text() || frame_.isNull()) {
        Draw();
        repaint(); // now, not when the queue gets to it: the operation is ending
    }
}

void TCaptionLabel::Draw() {
    shown_ = text();
    sinceDrawn_.start();
    const qreal dpr = devicePixelRatioF();
    frame_ = QPixmap(size() * dpr);
    frame_.setDevicePixelRatio(dpr);
    frame_.fill(Qt::transparent);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // No visible character is narrower than a pixel, so the lines shown hold at most
    // this many; a huge message is not laid out whole.
    const qsizetype most = qsizetype(lines_) * std::max(area.width(), 1) + 1;
    QPainter p(&frame_);
    p.setFont(font()); // a painter on a pixmap starts with the application's font
    style()->drawItemText(&p, area, int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(),
                          shown_.left(most), foregroundRole());
}

} // namespace orvan
