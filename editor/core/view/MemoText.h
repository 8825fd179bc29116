#pragma once
// The output window's text as lines, with a caret, a selection and undo, and each line's
// width in the memo's face: what the memo widget shows and edits, without the widget.
#include <QString>
#include <QStringView>
#include <compare>
#include <string>
#include <vector>
#include "editor/core/view/MemoAdvances.h"

namespace orvan {

struct TMemoPos {
    qsizetype Line = 0;
    qsizetype Col = 0; // in UTF-16 code units
    auto operator<=>(const TMemoPos&) const = default;
};

enum class TMemoMove {
    Left,
    Right,
    WordLeft,
    WordRight,
    Up,
    Down,
    PageUp,
    PageDown,
    LineStart,
    LineEnd,
    DocStart,
    DocEnd
};

// The columns of a line that lie in a band of x, for painting only what is in view.
struct TMemoSpan {
    qsizetype First = 0; // first character ending right of the band's left edge
    double FirstX = 0;   // where it starts
    qsizetype End = 0;   // one past the last character starting left of the right edge
};

class TMemoText {
public:
    TMemoText();

    // Measures every line again, as after a change of face.
    void SetAdvances(TMemoAdvances advances);

    // The whole text in one step, split at line breaks ("\n", "\r\n" or "\r"): a text
    // ending with a break has an empty last line. Caret at the start, undo forgotten.
    void SetText(QStringView text);
    // As SetText of the UTF-8 lines each followed by "\n", with no joined copy between.
    void SetLines(const std::vector<std::string>& lines);
    QString Text() const; // lines joined with "\n"
    bool IsEmpty() const { return lines_.size() == 1 && lines_[0].isEmpty(); }

    qsizetype LineCount() const { return static_cast<qsizetype>(lines_.size()); }
    const QString& Line(qsizetype i) const { return lines_[static_cast<size_t>(i)]; }

    // Widths in pixels of the face.
    double LineWidth(qsizetype i) const { return widths_[static_cast<size_t>(i)]; }
    double WidestLine() const;
    double XOf(TMemoPos p) const;
    double Width(QStringView s) const { return advances_.Width(s); }
    // The column whose boundary lies nearest to x.
    qsizetype ColumnAt(qsizetype line, double x) const;
    TMemoSpan Span(qsizetype line, double left, double right) const;

    TMemoPos Caret() const { return caret_; }
    TMemoPos Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    TMemoPos SelectionStart() const { return std::min(caret_, anchor_); }
    TMemoPos SelectionEnd() const { return std::max(caret_, anchor_); }
    QString SelectedText() const; // lines joined with "\n"

    // Clamped into the text; extend keeps the anchor (a selection from it).
    void SetCaret(TMemoPos p, bool extend);
    void Move(TMemoMove move, bool extend, qsizetype pageLines = 1);
    void SelectAll();
    // The word (or run of blanks, or of other signs) around the position.
    void SelectWordAt(TMemoPos p);

    // Replaces the selection; line breaks as in SetText. Typed text joins the typing
    // just before it into one undo step.
    void Insert(QStringView text, bool typed = false);
    void DeleteForward();  // the selection, else the character after the caret
    void DeleteBackward(); // the selection, else the character before the caret
    void RemoveSelection();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

private:
    struct TEdit {
        TMemoPos At;
        QString Removed;
        QString Inserted;
        TMemoPos CaretBefore, AnchorBefore;
        bool Typed = false;
    };

    TMemoPos Clamp(TMemoPos p) const;
    TMemoPos Next(TMemoPos p) const;
    TMemoPos Prev(TMemoPos p) const;
    TMemoPos WordRight(TMemoPos p) const;
    TMemoPos WordLeft(TMemoPos p) const;
    TMemoPos Vertical(qsizetype lines);
    QString TextBetween(TMemoPos from, TMemoPos to) const;
    // Puts text (line breaks in it) in place of the range; returns the end of the text.
    TMemoPos Replace(TMemoPos from, TMemoPos to, QStringView text);
    void Edit(TMemoPos from, TMemoPos to, QStringView text, bool typed);
    void Measure(size_t first, size_t count);
    void ResetWidths();

    TMemoAdvances advances_;
    std::vector<QString> lines_;
    std::vector<double> widths_;
    mutable double widest_ = 0;
    mutable bool widestKnown_ = true;
    TMemoPos caret_, anchor_;
    double goalX_ = -1; // the x that Up and Down keep to, while they follow each other
    std::vector<TEdit> undo_, redo_;
};

// The text's pieces between line breaks ("\n", "\r\n" or "\r").
std::vector<QString> SplitMemoLines(QStringView text);

} // namespace orvan
