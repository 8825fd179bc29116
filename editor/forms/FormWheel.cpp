#include "editor/forms/FormWheel.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>

namespace orvan {

int WheelTurn(const QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    return d.y() == 0 && (e->modifiers() & Qt::AltModifier) ? d.x() : d.y();
}

TFormWheel::TFormWheel(QWidget* form, THandler handler)
    : QObject(form), form_(form), handler_(std::move(handler)) {
    // Widgets made later (a grid's cell editor) are seen too.
    QCoreApplication::instance()->installEventFilter(this);
}

TFormWheel::~TFormWheel() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void TFormWheel::KeepWhileFocused(QWidget* control) { keepers_.push_back({control, 0}); }

bool TFormWheel::KeeperTakes(int delta) {
    const QWidget* focus = form_->focusWidget();
    if (!focus) return false;
    for (TKeeper& k : keepers_) {
        if (!k.Control || (k.Control != focus && !k.Control->isAncestorOf(focus))) continue;
        k.Accumulated += delta;
        bool whole = false;
        while (std::abs(k.Accumulated) >= 120) {
            k.Accumulated -= k.Accumulated < 0 ? -120 : 120;
            whole = true;
        }
        return whole;
    }
    return false;
}

bool TFormWheel::eventFilter(QObject* watched, QEvent* e) {
    // Only the delivery from the window system counts: a turn that a widget ignores
    // travels on to its parents as a non-spontaneous copy, and must not zoom twice.
    if (e->type() != QEvent::Wheel || !e->spontaneous() || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != form_) return false;
    auto* wheel = static_cast<QWheelEvent*>(e);
    const int turn = WheelTurn(wheel);
    if (turn == 0) return false;  // a sideways turn is no wheel turn here
    if (KeeperTakes(turn)) return false;
    return handler_(wheel);
}

} // namespace orvan
