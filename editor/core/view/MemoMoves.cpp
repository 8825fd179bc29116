// The caret's moves and the selection of the output window's text.
#include "editor/core/view/MemoText.h"

#include <algorithm>

namespace orvan {

namespace {

// Words, runs of blanks and runs of other signs: what Ctrl+arrows and a double click
// step over.
enum class Kind { Blank, Word, Sign };

// Spaces are blanks; letters, digits, marks and "_" make words; all else is a sign, so "a_1+=" is
// the word "a_1" followed by the sign run "+=".
Kind KindOf(QChar c) {
    if (c.isSpace()) return Kind::Blank;
    if (c.isLetterOrNumber() || c.isMark() || c == u'_') return Kind::Word;
    return Kind::Sign;
}

} // namespace

TMemoPos TMemoText::Clamp(TMemoPos p) const {
    p.Line = std::clamp<qsizetype>(p.Line, 0, LineCount() - 1);
    const QString& s = Line(p.Line);
    p.Col = std::clamp<qsizetype>(p.Col, 0, s.size());
    // A column between a high and a low surrogate is moved back to the pair's start.
    if (p.Col > 0 && p.Col < s.size() && s[p.Col].isLowSurrogate() &&
        s[p.Col - 1].isHighSurrogate())
        --p.Col; // never between the halves of a character
    return p;
}

TMemoPos TMemoText::Next(TMemoPos p) const {
    const QString& s = Line(p.Line);
    if (p.Col < s.size()) {
        qsizetype units = 1;
        // At is called only for its units count, so a surrogate pair is stepped over as one
        // character.
        advances_.At(s, p.Col, units);
        return {p.Line, p.Col + units};
    }
    // At a line's end the caret goes to the next line's start; at the text's end it stays.
    return p.Line + 1 < LineCount() ? TMemoPos{p.Line + 1, 0} : p;
}

TMemoPos TMemoText::Prev(TMemoPos p) const {
    // At column 0 the caret goes to the end of the previous line; otherwise one unit back, and
    // Clamp pulls it off the second half of a pair.
    if (p.Col == 0) return p.Line > 0 ? TMemoPos{p.Line - 1, Line(p.Line - 1).size()} : p;
    return Clamp({p.Line, p.Col - 1});
}

TMemoPos TMemoText::WordRight(TMemoPos p) const {
    const QString& s = Line(p.Line);
    // At the line end this acts as Next and crosses to the next line.
    if (p.Col >= s.size()) return Next(p);
    const Kind k = KindOf(s[p.Col]);
    // Skips the run under the caret unless it is blank, then the blanks after it: in "foo  bar"
    // column 0 goes to column 5.
    if (k != Kind::Blank)
        while (p.Col < s.size() && KindOf(s[p.Col]) == k) ++p.Col;
    while (p.Col < s.size() && KindOf(s[p.Col]) == Kind::Blank) ++p.Col;
    return p;
}

TMemoPos TMemoText::WordLeft(TMemoPos p) const {
    // At column 0 this acts as Prev; otherwise it skips blanks before the caret, then the run
    // before them: in "foo  bar" column 8 goes to 5.
    if (p.Col == 0) return Prev(p);
    const QString& s = Line(p.Line);
    while (p.Col > 0 && KindOf(s[p.Col - 1]) == Kind::Blank) --p.Col;
    if (p.Col > 0) {
        const Kind k = KindOf(s[p.Col - 1]);
        while (p.Col > 0 && KindOf(s[p.Col - 1]) == k) --p.Col;
    }
    return p;
}

// Past the first line the caret goes to the start, past the last to the end.
TMemoPos TMemoText::Vertical(qsizetype lines) {
    // goalX_ is set only on the first of a row of vertical moves, so a caret crossing a short line
    // comes back to its x on longer lines; other moves reset it.
    if (goalX_ < 0) goalX_ = XOf(caret_);
    const qsizetype to = caret_.Line + lines;
    if (to < 0) return {};
    if (to >= LineCount()) return {LineCount() - 1, Line(LineCount() - 1).size()};
    // ColumnAt takes the boundary nearest goalX_, and Clamp keeps it off a surrogate half.
    return Clamp({to, ColumnAt(to, goalX_)});
}

void TMemoText::SetCaret(TMemoPos p, bool extend) {
    caret_ = Clamp(p);
    if (!extend) anchor_ = caret_;
    goalX_ = -1;
}

void TMemoText::Move(TMemoMove move, bool extend, qsizetype pageLines) {
    // With a selection and no extend, Left and Right land on the selection's edge instead of
    // moving one character.
    const bool collapse = HasSelection() && !extend;
    TMemoPos p = caret_;
    switch (move) {
    case TMemoMove::Left: p = collapse ? SelectionStart() : Prev(p); break;
    case TMemoMove::Right: p = collapse ? SelectionEnd() : Next(p); break;
    case TMemoMove::WordLeft: p = WordLeft(p); break;
    case TMemoMove::WordRight: p = WordRight(p); break;
    case TMemoMove::Up: p = Vertical(-1); break;
    case TMemoMove::Down: p = Vertical(1); break;
    // A page is at least one line, even when pageLines is zero or negative.
    case TMemoMove::PageUp: p = Vertical(-std::max<qsizetype>(pageLines, 1)); break;
    case TMemoMove::PageDown: p = Vertical(std::max<qsizetype>(pageLines, 1)); break;
    case TMemoMove::LineStart: p.Col = 0; break;
    case TMemoMove::LineEnd: p.Col = Line(p.Line).size(); break;
    case TMemoMove::DocStart: p = {}; break;
    case TMemoMove::DocEnd: p = {LineCount() - 1, Line(LineCount() - 1).size()}; break;
    }
    const bool vertical = move == TMemoMove::Up || move == TMemoMove::Down ||
                          move == TMemoMove::PageUp || move == TMemoMove::PageDown;
    if (!vertical) goalX_ = -1;
    caret_ = p;
    if (!extend) anchor_ = p;
}

void TMemoText::SelectAll() {
    anchor_ = {};
    caret_ = {LineCount() - 1, Line(LineCount() - 1).size()};
    goalX_ = -1;
}

void TMemoText::SelectWordAt(TMemoPos p) {
    p = Clamp(p);
    const QString& s = Line(p.Line);
    qsizetype from = p.Col, to = p.Col;
    if (!s.isEmpty()) {
        // A position at the line end takes the last character's kind, so a double click past the
        // end selects the last run.
        const Kind k = KindOf(s[std::min(p.Col, s.size() - 1)]);
        from = to = std::min(p.Col, s.size() - 1);
        while (from > 0 && KindOf(s[from - 1]) == k) --from;
        while (to < s.size() && KindOf(s[to]) == k) ++to;
    }
    anchor_ = {p.Line, from};
    caret_ = {p.Line, to};
    goalX_ = -1;
}

} // namespace orvan
