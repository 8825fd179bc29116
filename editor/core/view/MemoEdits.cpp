// Edits of the output window's text and their undo.
#include "editor/core/view/MemoText.h"

#include <utility>

namespace orvan {

namespace {

// Where a text with "\n" breaks ends once put at `at`.
TMemoPos EndOf(TMemoPos at, const QString& text) {
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    if (lastBreak < 0) return {at.Line, at.Col + text.size()};
    return {at.Line + text.count(u'\n'), text.size() - lastBreak - 1};
}

} // namespace

void TMemoText::Edit(TMemoPos from, TMemoPos to, QStringView text, bool typed) {
    if (from == to && text.isEmpty()) return;
    TEdit edit{from, TextBetween(from, to), text.toString(), caret_, anchor_, typed};
    const TMemoPos end = Replace(from, to, text);
    redo_.clear();
    TEdit* last = undo_.empty() ? nullptr : &undo_.back();
    // Typing goes on where the last typed text ended: one step for Ctrl+Z.
    if (typed && last && last->Typed && edit.Removed.isEmpty() && !edit.Inserted.contains(u'\n') &&
        EndOf(last->At, last->Inserted) == from && !last->Inserted.contains(u'\n'))
        last->Inserted += edit.Inserted;
    else
        undo_.push_back(std::move(edit));
    caret_ = anchor_ = end;
    goalX_ = -1;
}

void TMemoText::Insert(QStringView text, bool typed) {
    if (!text.contains(u'\r')) return Edit(SelectionStart(), SelectionEnd(), text, typed);
    QString breaks = text.toString();
    breaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Edit(SelectionStart(), SelectionEnd(), breaks, typed);
}

void TMemoText::RemoveSelection() {
    if (HasSelection()) Edit(SelectionStart(), SelectionEnd(), {}, false);
}

void TMemoText::DeleteForward() {
    if (HasSelection()) return RemoveSelection();
    Edit(caret_, Next(caret_), {}, false);
}

void TMemoText::DeleteBackward() {
    if (HasSelection()) return RemoveSelection();
    Edit(Prev(caret_), caret_, {}, false);
}

bool TMemoText::Undo() {
    if (undo_.empty()) return false;
    TEdit edit = std::move(undo_.back());
    undo_.pop_back();
    Replace(edit.At, EndOf(edit.At, edit.Inserted), edit.Removed);
    caret_ = edit.CaretBefore;
    anchor_ = edit.AnchorBefore;
    goalX_ = -1;
    redo_.push_back(std::move(edit));
    return true;
}

bool TMemoText::Redo() {
    if (redo_.empty()) return false;
    TEdit edit = std::move(redo_.back());
    redo_.pop_back();
    caret_ = anchor_ = Replace(edit.At, EndOf(edit.At, edit.Removed), edit.Inserted);
    goalX_ = -1;
    edit.Typed = false; // typing after a redo is a step of its own
    undo_.push_back(std::move(edit));
    return true;
}

} // namespace orvan
