// The memo's mouse: a click places the caret, a drag selects (scrolling on past the
// edge of the view), Shift+click extends, a double click takes a word; the wheel
// scrolls; the context menu holds Qt's usual editing entries.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include "editor/forms/CodeMemo.h"

namespace orvan {

// The place between characters nearest the point, or with character the one under it.
TMemoPos TCodeMemo::PosAt(QPoint point, bool character) const {
    const qsizetype row = point.y() < kMargin ? -1 : (point.y() - kMargin) / lineHeight_;
    const qsizetype line =
        std::clamp<qsizetype>(verticalScrollBar()->value() + row, 0, text_.LineCount() - 1);
    // The x is made relative to the text's left edge, with the horizontal scroll added back.
    const double x = point.x() - kMargin + horizontalScrollBar()->value();
    // With character set, the first character of the span under x is taken rather than the nearest
    // gap between characters.
    if (character) return {line, text_.Span(line, x, x).First};
    return {line, text_.ColumnAt(line, x)};
}

void TCodeMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    // Shift keeps the anchor and extends; a plain click collapses the selection at the point.
    text_.SetCaret(PosAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    selecting_ = true;
    // The drag point is remembered for AutoScroll, which works on it between mouse moves.
    dragAt_ = event->position().toPoint();
    Changed(false);
}

void TCodeMemo::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag that began with a left press here selects.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    dragAt_ = event->position().toPoint();
    // Inside the view the moves alone drive the selection; outside it, the timer keeps scrolling
    // while the mouse is still.
    if (viewport()->rect().contains(dragAt_))
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start();
    text_.SetCaret(PosAt(dragAt_), true);
    Changed(false);
}

// While the drag is past an edge of the view, the view and the selection follow it.
void TCodeMemo::AutoScroll() {
    // A drag ended by release or another way stops the timer on its next tick.
    if (!selecting_) return autoScroll_.stop();
    const QRect view = viewport()->rect();
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    // Each 50 ms tick moves one line vertically and one 20 px step horizontally; setValue clamps
    // at the ends.
    if (dragAt_.y() < view.top()) v->setValue(v->value() - 1);
    if (dragAt_.y() > view.bottom()) v->setValue(v->value() + 1);
    if (dragAt_.x() < view.left()) h->setValue(h->value() - h->singleStep());
    if (dragAt_.x() > view.right()) h->setValue(h->value() + h->singleStep());
    // The selection end follows whatever now lies under the remembered point.
    text_.SetCaret(PosAt(dragAt_), true);
    Changed(false);
}

void TCodeMemo::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
    selecting_ = false;
    autoScroll_.stop();
    // The finished drag's selection goes to the system selection, where there is one.
    OfferSelection();
}

void TCodeMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
    // character is true so a click on the right half of a word's last character still picks that
    // word, not the gap after it.
    text_.SelectWordAt(PosAt(event->position().toPoint(), true));
    OfferSelection();
    Changed(false);
}

// Three lines a notch (the system's setting); across with Alt held or a sideways wheel.
void TCodeMemo::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const bool across =
        (event->modifiers() & Qt::AltModifier) || std::abs(delta.x()) > std::abs(delta.y());
    // Each axis keeps its own remainder, so partial turns on one axis never scroll the other.
    int& rest = across ? wheelRest_.rx() : wheelRest_.ry();
    // The larger component is the turn, whichever bar it goes to.
    rest += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    // 120 is one notch: touchpad deltas of 40, 40 and 50 give 1 notch and keep 10. Division
    // truncates toward zero, so a negative remainder keeps its sign.
    const int notches = rest / 120;
    rest -= notches * 120;
    QScrollBar* bar = across ? horizontalScrollBar() : verticalScrollBar();
    // With the system's 3 lines a notch, this is 3 lines vertically or 60 px across. A positive
    // delta moves up or left.
    bar->setValue(bar->value() - notches * QApplication::wheelScrollLines() * bar->singleStep());
    event->accept();
}

QMenu* TCodeMemo::CreateContextMenu() {
    auto* menu = new QMenu(this);
    const auto add = [&](const char* text, QKeySequence::StandardKey key, const char* name,
                         bool enabled, const std::function<void()>& command) {
        // Qt's own texts, in Qt's translation where one is installed.
        QString label = QCoreApplication::translate("QWidgetTextControl", text);
        // The shortcut goes after a tab unless the application hides shortcuts in context menus.
        if (key != QKeySequence::UnknownKey &&
            !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            label += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(label, this, command);
        action->setEnabled(enabled);
        action->setObjectName(QString::fromLatin1(name));
        // A theme icon named like the action is used where the theme has one.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
        if (!icon.isNull()) action->setIcon(icon);
    };
    const bool selected = text_.HasSelection();
    add("&Undo", QKeySequence::Undo, "edit-undo", text_.CanUndo(), [this] { Undo(); });
    add("&Redo", QKeySequence::Redo, "edit-redo", text_.CanRedo(), [this] { Redo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selected, [this] { Cut(); });
    add("&Copy", QKeySequence::Copy, "edit-copy", selected, [this] { Copy(); });
    // Paste is enabled only while the clipboard holds text at the moment the menu is built.
    add("&Paste", QKeySequence::Paste, "edit-paste",
        !QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selected, [this] { DeleteSelection(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "select-all", !text_.IsEmpty(),
        [this] { SelectAll(); });
    return menu;
}

void TCodeMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    // The popup does not block, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace orvan
