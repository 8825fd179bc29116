// The memo's painting: only the lines that the repainted part of the view crosses and,
// within each, only the characters in it, so that a line of a megabyte costs no more
// than a short one.
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include "editor/forms/CodeMemo.h"

namespace orvan {

namespace {

// Control characters show as blanks, as they are measured.
QString Drawn(QStringView s) {
    QString text = s.toString();
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = u' ';
    return text;
}

} // namespace

void TCodeMemo::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(face_);
    paintedChars_ = 0;
    const QRect area = event->rect();
    const qsizetype first = verticalScrollBar()->value();
    const qsizetype from = first + std::max(0, area.top() - kMargin) / lineHeight_;
    const qsizetype to =
        std::min(text_.LineCount(), first + std::max(0, area.bottom() - kMargin) / lineHeight_ + 1);
    // The band of the text's x that the area shows.
    const double shift = horizontalScrollBar()->value() - kMargin;
    for (qsizetype line = from; line < to; ++line)
        DrawLine(painter, line, kMargin + static_cast<int>(line - first) * lineHeight_,
                 area.left() + shift, area.right() + 1 + shift);
    if (caretOn_ && hasFocus()) painter.fillRect(CaretRect(), palette().text());
}

void TCodeMemo::DrawLine(QPainter& painter, qsizetype line, int top, double left, double right) {
    const TMemoSpan span = text_.Span(line, left, right);
    if (span.First >= span.End) return;
    const QStringView s = text_.Line(line);
    // The selected columns of this line.
    const TMemoPos a = text_.SelectionStart(), b = text_.SelectionEnd();
    qsizetype selFrom = 0, selTo = 0;
    if (text_.HasSelection() && line >= a.Line && line <= b.Line) {
        selFrom = line == a.Line ? a.Col : 0;
        selTo = line == b.Line ? b.Col : s.size();
    }
    const qsizetype cuts[] = {span.First, std::clamp(selFrom, span.First, span.End),
                              std::clamp(selTo, span.First, span.End), span.End};
    const double shift = horizontalScrollBar()->value() - kMargin;
    double x = span.FirstX;
    for (int i = 0; i < 3; ++i) {
        const QStringView piece = s.sliced(cuts[i], cuts[i + 1] - cuts[i]);
        if (piece.isEmpty()) continue;
        const double width = text_.Width(piece);
        const bool selected = i == 1;
        if (selected)
            painter.fillRect(QRectF(x - shift, top, width, lineHeight_), palette().highlight());
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(QPointF(x - shift, top + ascent_), Drawn(piece));
        paintedChars_ += piece.size();
        x += width;
    }
}

} // namespace orvan
