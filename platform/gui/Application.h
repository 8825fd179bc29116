#pragma once
// The application object: catches what escapes an event handler, the way the class
// library does, and shows it in the standard error box; the program goes on.
#include <QApplication>
#include <string>
#include <type_traits>

namespace vcl {

class IDialogs;

class TApplication : public QApplication {
    Q_OBJECT
public:
    // dialogs shows the standard error box for the whole run.
    TApplication(int& argc, char** argv, IDialogs& dialogs);
    bool notify(QObject* receiver, QEvent* event) override;

    // The caption of the standard error box and simple message boxes.
    std::string Title;
    IDialogs& Dialogs() const { return dialogs_; }

    // The standard error box: message with a full stop added (WithFullStop), stop
    // icon, Title as caption, OK.
    void ShowException(const std::exception& error);
    void ShowException(const std::string& message);

    // Processes pending messages without delivering user input (keys, mouse, close of
    // a window by the user), so a running command cannot be re-entered.
    static void ProcessMessages();

    // Ends the message loop after the current message, whatever windows are up. (quit()
    // first asks every window to close, and one that refuses keeps the loop running.)
    static void Terminate();

private:
    IDialogs& dialogs_;
};

// The running application object (nullptr outside one).
TApplication* Application();

// The running application's standard error box; on stderr when there is no application.
void ShowStandardError(const std::exception& error);

// Runs fn; anything it throws goes to the standard error box. For code the event
// loop does not call through notify (a creation handler run by the program itself).
template <class F> void Guarded(F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ShowStandardError(e);
    }
}

// How every form binds a control's event to its handler while receiver lives: the handler
// takes the signal's arguments or none. It runs Guarded, inside the slot: an exception
// unwinding through Qt's frames (built without cleanups) would leave the event and its
// state behind.
template <class Sender, class Base, class... Args, class Handler>
QMetaObject::Connection BindGuarded(Sender* sender, void (Base::*signal)(Args...),
                                    QObject* receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver, [handler = std::move(handler)](Args... args) {
        Guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, Args...>)
                handler(args...);
            else
                handler();
        });
    });
}

} // namespace vcl
