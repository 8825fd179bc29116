/*
 * Holds the text as a vector of lines with a parallel vector of pixel widths, and does the
 * splitting and joining that edits and undo build on. SplitMemoLines turns any mix of "\n", "\r\n"
 * and "\r" into lines. SetText and SetLines replace everything and reset the caret, undo and
 * widths. Replace is the primitive that changes lines in place. It keeps widths_ aligned with
 * lines_ and marks the cached widest width stale when a line that may have been the widest
 * changes.
 */
#include "editor/core/view/MemoText.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace orvan {

namespace {

// Adds the pieces of text between "\r" breaks, the "\r" of a "\r\n" already taken off.
void SplitAtReturns(QStringView text, std::vector<QString>& out) {
    // Emits one piece per "\r"-separated segment, empty ones included: "a\r\rb" gives "a", "" and
    // "b".
    for (qsizetype from = 0;;) {
        const qsizetype cr = text.indexOf(u'\r', from);
        if (cr < 0) {
            out.emplace_back(text.sliced(from).toString());
            return;
        }
        out.emplace_back(text.sliced(from, cr - from).toString());
        from = cr + 1;
    }
}

} // namespace

std::vector<QString> SplitMemoLines(QStringView text) {
    std::vector<QString> out;
    for (qsizetype from = 0;;) {
        const qsizetype nl = text.indexOf(u'\n', from);
        // The piece runs up to the next "\n" or the end, so "a\n" yields "a" and then an empty
        // last line.
        QStringView piece = text.sliced(from, (nl < 0 ? text.size() : nl) - from);
        if (!piece.contains(u'\r')) {
            out.emplace_back(piece.toString());
        } else {
            // A "\r" just before the "\n" is a "\r\n" pair and is dropped; a "\r" at the very end
            // of the text still breaks and leaves an empty last line.
            if (nl >= 0 && piece.endsWith(u'\r')) piece.chop(1);
            SplitAtReturns(piece, out);
        }
        if (nl < 0) return out;
        from = nl + 1;
    }
}

// The text starts as one empty line of width 0; the code relies on there being at least one line,
// as LineCount() - 1 shows.
TMemoText::TMemoText() : lines_(1), widths_(1, 0.0) {}

void TMemoText::SetAdvances(TMemoAdvances advances) {
    advances_ = std::move(advances);
    ResetWidths();
}

void TMemoText::SetText(QStringView text) {
    lines_ = SplitMemoLines(text);
    caret_ = anchor_ = {};
    goalX_ = -1;
    undo_.clear();
    redo_.clear();
    ResetWidths();
}

void TMemoText::SetLines(const std::vector<std::string>& lines) {
    std::vector<QString> out;
    out.reserve(lines.size() + 1);
    for (const std::string& l : lines) {
        // Lines without breaks are converted straight from UTF-8; the others are split further.
        if (!std::memchr(l.data(), '\n', l.size()) && !std::memchr(l.data(), '\r', l.size())) {
            out.push_back(QString::fromUtf8(l.data(), static_cast<qsizetype>(l.size())));
        } else {
            std::vector<QString> pieces = SplitMemoLines(QString::fromStdString(l));
            std::move(pieces.begin(), pieces.end(), std::back_inserter(out));
        }
    }
    // The empty line stands for the "\n" after the last line: {"a", "b"} becomes "a", "b" and "".
    out.emplace_back();
    lines_ = std::move(out);
    caret_ = anchor_ = {};
    goalX_ = -1;
    undo_.clear();
    redo_.clear();
    ResetWidths();
}

QString TMemoText::Text() const {
    // One "\n" between each pair of lines plus every line's length gives the exact size to
    // reserve.
    qsizetype size = LineCount() - 1;
    for (const QString& l : lines_) size += l.size();
    QString text;
    text.reserve(size);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += u'\n';
        text += lines_[i];
    }
    return text;
}

QString TMemoText::TextBetween(TMemoPos from, TMemoPos to) const {
    // Across lines, the result is the first line's tail, the whole inner lines and the last line's
    // head, joined with "\n".
    if (from.Line == to.Line) return Line(from.Line).sliced(from.Col, to.Col - from.Col);
    QString text = Line(from.Line).sliced(from.Col);
    for (qsizetype i = from.Line + 1; i < to.Line; ++i) text += u'\n' + Line(i);
    text += u'\n';
    text += Line(to.Line).first(to.Col);
    return text;
}

QString TMemoText::SelectedText() const { return TextBetween(SelectionStart(), SelectionEnd()); }

TMemoPos TMemoText::Replace(TMemoPos from, TMemoPos to, QStringView text) {
    std::vector<QString> pieces = SplitMemoLines(text);
    const auto fl = static_cast<size_t>(from.Line), tl = static_cast<size_t>(to.Line);
    // A changed line that was as wide as the widest may have narrowed it, so WidestLine must
    // rescan; growth is caught by Measure.
    if (widestKnown_)
        for (size_t i = fl; i <= tl; ++i)
            if (widths_[i] >= widest_) widestKnown_ = false;
    // The range lies on one line, and so does the new text.
    if (pieces.size() == 1 && fl == tl) { // within a line: no copy of the rest of it
        lines_[fl].replace(from.Col, to.Col - from.Col, pieces[0]);
        Measure(fl, 1);
        return {from.Line, from.Col + pieces[0].size()};
    }
    // The tail is saved before lines fl+1 to tl are erased, with their widths erased in step.
    const QString tail = lines_[tl].sliced(to.Col);
    lines_[fl].truncate(from.Col);
    lines_[fl] += pieces[0];
    const auto base = static_cast<std::ptrdiff_t>(fl + 1);
    lines_.erase(lines_.begin() + base, lines_.begin() + static_cast<std::ptrdiff_t>(tl + 1));
    widths_.erase(widths_.begin() + base, widths_.begin() + static_cast<std::ptrdiff_t>(tl + 1));
    const TMemoPos end{from.Line + static_cast<qsizetype>(pieces.size()) - 1,
                       pieces.size() == 1 ? lines_[fl].size() : pieces.back().size()};
    if (pieces.size() == 1) {
        lines_[fl] += tail;
    } else {
        pieces.back() += tail;
        lines_.insert(lines_.begin() + base, std::make_move_iterator(pieces.begin() + 1),
                      std::make_move_iterator(pieces.end()));
        // New widths start at 0, and Measure fills them.
        widths_.insert(widths_.begin() + base, pieces.size() - 1, 0.0);
    }
    Measure(fl, pieces.size());
    return end;
}

} // namespace orvan
