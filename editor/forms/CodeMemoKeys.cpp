// The memo's keyboard: caret moves, selection, editing, the clipboard and undo; Tab and
// Shift+Tab are left to move the focus and never type.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <optional>
#include "editor/forms/CodeMemo.h"

namespace orvan {

// The key classes that Classify derives from a key event; event claims shortcuts with them and
// ApplyKey acts on them.
enum class TMemoKey {
    None,
    Copy,
    Cut,
    Paste,
    Undo,
    Redo,
    SelectAll,
    Move,
    Back,
    Delete,
    Return,
    Tab,
    Text
};

namespace {

// Shift is ignored here and extends the selection in ApplyKey; Ctrl turns Left and Right into word
// moves and Home and End into document moves.
std::optional<TMemoMove> MoveOf(const QKeyEvent& e) {
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    switch (e.key()) {
    case Qt::Key_Left: return ctrl ? TMemoMove::WordLeft : TMemoMove::Left;
    case Qt::Key_Right: return ctrl ? TMemoMove::WordRight : TMemoMove::Right;
    case Qt::Key_Up: return TMemoMove::Up;
    case Qt::Key_Down: return TMemoMove::Down;
    case Qt::Key_Home: return ctrl ? TMemoMove::DocStart : TMemoMove::LineStart;
    case Qt::Key_End: return ctrl ? TMemoMove::DocEnd : TMemoMove::LineEnd;
    case Qt::Key_PageUp: return TMemoMove::PageUp;
    case Qt::Key_PageDown: return TMemoMove::PageDown;
    default: return std::nullopt;
    }
}

// Empty text, which modifier keys send, and any control character below 0x20 or 0x7f reject the
// whole text, so keys like Escape never type.
bool Printable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

TMemoKey Classify(const QKeyEvent& e) {
    // The keypad flag is dropped so keypad arrows and Enter classify as the main keys do.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier,
               alt = mods & Qt::AltModifier;
    const int key = e.key();
    const auto is = [&](QKeySequence::StandardKey k) { return e.matches(k); };
    // Each command matches the platform's standard binding first, then fixed combinations whatever
    // that binding is. Ctrl+Insert copies, Shift+Delete cuts and Shift+Insert pastes, all caught
    // before Delete and Insert are looked at.
    if (is(QKeySequence::Copy) || (ctrl && !shift && (key == Qt::Key_C || key == Qt::Key_Insert)))
        return TMemoKey::Copy;
    if (is(QKeySequence::Cut) || (ctrl && !shift && key == Qt::Key_X) ||
        (shift && !ctrl && key == Qt::Key_Delete))
        return TMemoKey::Cut;
    if (is(QKeySequence::Paste) || (ctrl && !shift && key == Qt::Key_V) ||
        (shift && !ctrl && key == Qt::Key_Insert))
        return TMemoKey::Paste;
    // Redo is tested before Undo, so Ctrl+Shift+Z resolves to Redo even where the platform's Undo
    // binding would also match.
    if (is(QKeySequence::Redo) || (ctrl && !shift && key == Qt::Key_Y) ||
        (ctrl && shift && key == Qt::Key_Z))
        return TMemoKey::Redo;
    if (is(QKeySequence::Undo) || (ctrl && !shift && key == Qt::Key_Z)) return TMemoKey::Undo;
    if (is(QKeySequence::SelectAll) || (ctrl && !shift && key == Qt::Key_A))
        return TMemoKey::SelectAll;
    // Any other Alt combination is left to the windows, such as their menu mnemonics.
    if (alt) return TMemoKey::None;
    // Moves come before the Ctrl rejection so Ctrl+arrows and Ctrl+Home or End still move.
    if (MoveOf(e)) return TMemoKey::Move;
    // Any remaining Ctrl combination neither types nor edits.
    if (ctrl) return TMemoKey::None;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TMemoKey::Tab;
    case Qt::Key_Backspace: return TMemoKey::Back;
    case Qt::Key_Delete: return TMemoKey::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TMemoKey::Return;
    // Everything else types if its text is printable: Shift+a gives "A" and counts as Text.
    default: return Printable(e.text()) ? TMemoKey::Text : TMemoKey::None;
    }
}

} // namespace

// The memo's keys win over the windows' shortcuts while it has the focus.
bool TCodeMemo::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key here as a press instead of firing a window
    // shortcut. Tab is not claimed, so focus navigation still gets it.
    if (event->type() == QEvent::ShortcutOverride) {
        const TMemoKey key = Classify(*static_cast<QKeyEvent*>(event));
        if (key != TMemoKey::None && key != TMemoKey::Tab) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TCodeMemo::keyPressEvent(QKeyEvent* event) {
    const TMemoKey key = Classify(*event);
    // Unclassified keys go to the base class, which passes them on.
    if (key == TMemoKey::None) return QAbstractScrollArea::keyPressEvent(event);
    event->accept();
    ApplyKey(key, *event);
}

void TCodeMemo::ApplyKey(TMemoKey key, const QKeyEvent& event) {
    switch (key) {
    case TMemoKey::None:
    case TMemoKey::Tab: return; // the focus has moved on, or had nowhere to go
    case TMemoKey::Copy: return Copy();
    case TMemoKey::Cut: return Cut();
    case TMemoKey::Paste: return Paste();
    case TMemoKey::Undo: return Undo();
    case TMemoKey::Redo: return Redo();
    case TMemoKey::SelectAll: return SelectAll();
    // Back, Delete, Return and Text edit the text and fall through to Changed(true) at the end.
    case TMemoKey::Back: text_.DeleteBackward(); break;
    case TMemoKey::Delete: text_.DeleteForward(); break;
    case TMemoKey::Return: text_.Insert(u"\n"); break;
    case TMemoKey::Text: text_.Insert(event.text(), true); break;
    case TMemoKey::Move: {
        const TMemoMove move = *MoveOf(event);
        const bool extend = event.modifiers() & Qt::ShiftModifier;
        // A page is the number of full rows in view.
        text_.Move(move, extend, FullLines());
        // A page turns the view with the caret.
        QScrollBar* v = verticalScrollBar();
        // The view turns by the same page as the caret, so the caret keeps its row and Changed
        // scrolls no further; setValue clamps at either end.
        if (move == TMemoMove::PageUp) v->setValue(v->value() - FullLines());
        if (move == TMemoMove::PageDown) v->setValue(v->value() + FullLines());
        // A Shift move offers the new selection to the system selection, as a drag does on
        // release.
        if (extend) OfferSelection();
        return Changed(false);
    }
    }
    Changed(true);
}

void TCodeMemo::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text enters; preedit text is not inserted, and the event is accepted either
    // way.
    if (!event->commitString().isEmpty()) {
        text_.Insert(event->commitString(), true);
        Changed(true);
    }
    event->accept();
}

QVariant TCodeMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
    // CaretRect is in viewport coordinates; the viewport's position turns it into the widget's.
    case Qt::ImCursorRectangle: return CaretRect().translated(viewport()->pos());
    case Qt::ImFont: return face_;
    // Positions are columns within the caret's line, matching ImSurroundingText, which is that
    // line alone.
    case Qt::ImCursorPosition: return static_cast<int>(text_.Caret().Col);
    case Qt::ImAnchorPosition:
        // An anchor on another line is reported as the caret's column, so the input method sees no
        // selection within the line.
        return static_cast<int>(text_.Anchor().Line == text_.Caret().Line ? text_.Anchor().Col
                                                                          : text_.Caret().Col);
    case Qt::ImSurroundingText: return text_.Line(text_.Caret().Line);
    case Qt::ImCurrentSelection: return text_.SelectedText();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace orvan
