/*
 * Sets up the output memo's geometry, scrolling and caret. The vertical scroll bar counts lines
 * and the horizontal one pixels, and painting reads their values directly. UpdateFace measures the
 * font and hands TMemoText its character advances. TextReset runs after whole new text, and
 * Changed runs after each edit or caret move. Both recompute the caret's x and scroll ranges,
 * restart the blink and repaint.
 */
#include "editor/forms/CodeMemo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include "editor/core/view/MemoFace.h"

namespace orvan {

TCodeMemo::TCodeMemo(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setSingleStep(20);
    // A vertical step of 1 is one line, since that bar's values are line numbers; the horizontal
    // bar's 20 is pixels.
    verticalScrollBar()->setSingleStep(1);
    connect(&blink_, &QTimer::timeout, this, &TCodeMemo::Blink);
    autoScroll_.setInterval(50);
    connect(&autoScroll_, &QTimer::timeout, this, &TCodeMemo::AutoScroll);
    // Run before any text arrives, so lineHeight_, ascent_ and the advances exist before the first
    // layout or paint.
    UpdateFace();
}

void TCodeMemo::setPlainText(const QString& text) {
    text_.SetText(text);
    TextReset();
}

void TCodeMemo::SetLines(const std::vector<std::string>& lines) {
    text_.SetLines(lines);
    TextReset();
}

void TCodeMemo::TextReset() {
    caretX_ = 0;
    UpdateScrollRanges();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    RestartBlink();
    viewport()->update();
}

void TCodeMemo::UpdateFace() {
    face_ = MemoFace(font());
    const QFontMetricsF metrics(face_);
    // Kept at least 1 so FullLines and PosAt never divide by zero.
    lineHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.height())));
    ascent_ = static_cast<int>(std::ceil(metrics.ascent()));
    text_.SetAdvances(MemoFaceAdvances(face_));
    // The caret's pixel x depends on the advances just replaced, so it is measured again.
    caretX_ = text_.XOf(text_.Caret());
    UpdateScrollRanges();
    viewport()->update();
}

void TCodeMemo::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateFace();
}

int TCodeMemo::FullLines() const {
    // Rows wholly in view below the top margin, at least 1: a 100 px viewport with 16 px lines
    // gives (100 - 4) / 16 = 6.
    return std::max(1, (viewport()->height() - kMargin) / lineHeight_);
}

void TCodeMemo::UpdateScrollRanges() {
    QScrollBar* v = verticalScrollBar();
    // The top line can go as far as LineCount - FullLines, so the last line sits on the bottom
    // row: 50 lines, 6 rows gives 0..44.
    v->setRange(0, std::max(0, static_cast<int>(text_.LineCount()) - FullLines()));
    v->setPageStep(FullLines());
    QScrollBar* h = horizontalScrollBar();
    // Widest line rounded up, plus both margins, plus 1 px for a caret after the last character:
    // 300.2 gives 301 + 8 + 1 = 310, so a 200 px view scrolls 0..110.
    const int width = static_cast<int>(std::ceil(text_.WidestLine())) + 2 * kMargin + 1;
    h->setRange(0, std::max(0, width - viewport()->width()));
    h->setPageStep(viewport()->width());
}

void TCodeMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

// Paint takes its offsets from the scroll bars, so a scroll needs only a repaint, not a pixel
// move.
void TCodeMemo::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

QRect TCodeMemo::CaretRect() const {
    // caretX_ is measured from the line's start; the margin and the horizontal scroll place it in
    // the viewport.
    const int x = kMargin + static_cast<int>(std::floor(caretX_)) - horizontalScrollBar()->value();
    const auto row = text_.Caret().Line - verticalScrollBar()->value();
    return {x, kMargin + static_cast<int>(row) * lineHeight_, 1, lineHeight_};
}

void TCodeMemo::EnsureCaretVisible() {
    QScrollBar* v = verticalScrollBar();
    const auto line = static_cast<int>(text_.Caret().Line);
    if (line < v->value())
        v->setValue(line);
    else if (line >= v->value() + FullLines())
        v->setValue(line - FullLines() + 1);
    QScrollBar* h = horizontalScrollBar();
    const int x = static_cast<int>(std::floor(caretX_));
    // The same width rule as UpdateScrollRanges, so a caret at a line's end lands exactly at the
    // right edge.
    if (x < h->value())
        h->setValue(x);
    else if (x + 2 * kMargin + 1 > h->value() + viewport()->width())
        h->setValue(x + 2 * kMargin + 1 - viewport()->width());
}

void TCodeMemo::Changed(bool edited) {
    caretX_ = text_.XOf(text_.Caret());
    // Only an edit can change the line count or the widest line, so moves skip the range update.
    if (edited) UpdateScrollRanges();
    EnsureCaretVisible();
    RestartBlink();
    viewport()->update();
}

void TCodeMemo::RestartBlink() {
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time is a whole on-off cycle, so each phase lasts half of it; 0 or no focus leaves
    // the caret steadily on.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2);
    else
        blink_.stop();
}

void TCodeMemo::Blink() {
    caretOn_ = !caretOn_;
    // Only the caret's rectangle is repainted, not the visible text.
    viewport()->update(CaretRect());
}

void TCodeMemo::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();
}

void TCodeMemo::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    viewport()->update();
}

} // namespace orvan
