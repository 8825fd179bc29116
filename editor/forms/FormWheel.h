#pragma once
// The form's mouse-wheel event: every turn of the wheel over one of the window's widgets
// reaches the form's handler first, wherever the pointer is, and then goes on to that
// widget as usual unless the handler took it. While a control that keeps the wheel for
// itself has the focus, it takes every whole notch (120) that its turns add up to, and
// the form is asked only for a turn that completes no notch.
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
    // Returns true when the handler took the turn (the widget then does not see it).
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
        int Accumulated = 0;  // the part of a notch turned so far
    };
    // True when the focused keeper takes this turn.
    bool KeeperTakes(int delta);

    QWidget* form_;
    THandler handler_;
    std::vector<TKeeper> keepers_;
};

} // namespace orvan
