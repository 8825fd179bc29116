#include "platform/gui/TabKeys.h"
#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vcl {

namespace {

// With tabs changing the focus, a box still types the tab when the window has nowhere
// else for the focus to go; this swallows the key then.
class LoneTabFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        auto* box = static_cast<QWidget*>(watched);
        QWidget* window = box->window();
        for (QWidget* w = box->nextInFocusChain(); w != box; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus))
                return false; // another stop: the box moves the focus there
        return true;
    }
};

} // namespace

void TabsMoveFocus(QPlainTextEdit* box) {
    box->setTabChangesFocus(true);
    box->installEventFilter(new LoneTabFilter(box));
}

void TabsMoveFocus(QTextEdit* box) {
    box->setTabChangesFocus(true);
    box->installEventFilter(new LoneTabFilter(box));
}

void TabsMoveFocus(QAbstractScrollArea* box) { box->installEventFilter(new LoneTabFilter(box)); }

} // namespace vcl
