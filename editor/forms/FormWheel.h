#pragma once
// The form's mouse-wheel event: a turn of the wheel over one of the window's widgets goes,
// wherever the pointer is, to the control that has the focus, which takes it in its usual
// way (a tree or list scrolls), and then to the form's handler. The widget under the
// pointer does not see it unless it has the focus. While a control that keeps the wheel
// for itself has the focus, it takes every whole notch (120) that its turns add up to,
// and the form is asked only for a turn that completes no notch.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWheelEvent;
class QWidget;

namespace orvan {

// The turn of the wheel in the event, whatever keys are held: Qt on X reports a turn
// made with Alt held as a sideways one.
int WheelTurn(const QWheelEvent* e);

class TFormWheel : public QObject {
public:
    // The handler's result is not used: the focused control has had the turn already.
    using THandler = std::function<bool(QWheelEvent*)>;
    TFormWheel(QWidget* form, THandler handler);
    ~TFormWheel() override;

    // control (or a child of it, such as its cell editor) keeps the wheel while focused.
    void KeepWhileFocused(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TKeeper {
        QPointer<QWidget> Control;
        int Accumulated = 0; // the part of a notch turned so far
    };
    // True when the focused keeper takes this turn.
    bool KeeperTakes(int delta);
    // The turn, as the focused control would have it from the window system.
    void PassToFocus(const QWheelEvent* e);

    QWidget* form_;
    THandler handler_;
    std::vector<TKeeper> keepers_;
};

} // namespace orvan
