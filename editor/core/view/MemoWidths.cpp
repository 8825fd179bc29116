// The widths of the output window's lines in the memo's face, and the columns at an x.
#include "editor/core/view/MemoText.h"

#include <algorithm>

namespace orvan {

void TMemoText::Measure(size_t first, size_t count) {
    for (size_t i = first; i < first + count; ++i) {
        widths_[i] = advances_.Width(lines_[i]);
        if (widestKnown_) widest_ = std::max(widest_, widths_[i]);
    }
}

void TMemoText::ResetWidths() {
    widths_.assign(lines_.size(), 0.0);
    widest_ = 0;
    widestKnown_ = true;
    Measure(0, lines_.size());
}

double TMemoText::WidestLine() const {
    if (!widestKnown_) {
        widest_ = *std::max_element(widths_.begin(), widths_.end());
        widestKnown_ = true;
    }
    return widest_;
}

// From whichever end of the line is nearer: a caret near the end of a long line costs
// no more than one near its start.
double TMemoText::XOf(TMemoPos p) const {
    const QString& s = Line(p.Line);
    if (p.Col <= s.size() / 2) return advances_.Width(QStringView(s).first(p.Col));
    return LineWidth(p.Line) - advances_.Width(QStringView(s).sliced(p.Col));
}

qsizetype TMemoText::ColumnAt(qsizetype line, double x) const {
    const QString& s = Line(line);
    double at = 0;
    for (qsizetype i = 0, units = 1; i < s.size(); i += units) {
        const double a = advances_.At(s, i, units);
        if (x < at + a / 2) return i;
        at += a;
    }
    return s.size();
}

TMemoSpan TMemoText::Span(qsizetype line, double left, double right) const {
    const QString& s = Line(line);
    TMemoSpan span;
    qsizetype i = 0, units = 1;
    double at = 0;
    if (left <= LineWidth(line) / 2) {
        for (; i < s.size(); i += units) {
            const double a = advances_.At(s, i, units);
            if (at + a > left) break;
            at += a;
        }
    } else { // from the end: a view near the end of a long line costs no more
        i = s.size();
        at = LineWidth(line);
        while (i > 0 && at > left) {
            const qsizetype before = Clamp({line, i - 1}).Col;
            at -= advances_.At(s, before, units);
            i = before;
        }
    }
    span.First = i;
    span.FirstX = at;
    for (; i < s.size() && at < right; i += units) at += advances_.At(s, i, units);
    span.End = i;
    return span;
}

} // namespace orvan
