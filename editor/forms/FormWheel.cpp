#include "editor/forms/FormWheel.h"

#include <QAbstractScrollArea>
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

void TFormWheel::PassToFocus(const QWheelEvent* e) {
    QWidget* focus = form_->focusWidget();
    if (!focus || !focus->isEnabled()) return;
    // A scroll area takes the wheel through its client area.
    QWidget* target = focus;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(focus)) target = area->viewport();
    QWheelEvent copy(target->mapFromGlobal(e->globalPosition()), e->globalPosition(),
                     e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(), e->phase(),
                     e->inverted(), e->source());
    // Travels up from there while ignored, as any wheel event does.
    QCoreApplication::sendEvent(target, &copy);
}

bool TFormWheel::eventFilter(QObject* watched, QEvent* e) {
    // Only the delivery from the window system counts: a turn that a widget ignores
    // travels on to its parents as a non-spontaneous copy, and must not zoom twice.
    if (e->type() != QEvent::Wheel || !e->spontaneous() || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != form_) return false;
    auto* wheel = static_cast<QWheelEvent*>(e);
    // The turn belongs to the control that has the focus, not to the one under the
    // pointer: it goes there first, and on to the form unless that control keeps it.
    const int turn = WheelTurn(wheel);
    const bool kept = turn != 0 && KeeperTakes(turn);
    PassToFocus(wheel);
    if (turn != 0 && !kept) handler_(wheel);
    return true;
}

} // namespace orvan
