/*
 * Centres a window's outer frame on its screen's work area. Before the window manager decorates a
 * window, its frame geometry equals its client geometry. CentreOnDesktop therefore centres at once
 * and attaches a TFrameCentring event filter, owned by the window. On the first show, move or
 * resize where the window is visible and its frame differs from its client area, the filter
 * detaches, centres again and deletes itself.
 */
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "platform/gui/FormSetup.h"

namespace vcl {

namespace {

void CentreNow(QWidget* window) {
    // A window not yet placed on a screen uses the primary one.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // No screen at all, so there is no work area to centre on.
    if (!screen) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft()); // a window's position is its frame's
}

// Waits for the frame's margins to appear, centres once more and goes.
class TFrameCentring : public QObject {
public:
    // Parented to the window, so it is deleted with the window even if the frame never appears.
    explicit TFrameCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize: {
            auto* window = static_cast<QWidget*>(watched);
            // Frame and client geometry differ only once the frame's margins are known.
            if (window->isVisible() && window->frameGeometry() != window->geometry()) {
                window->removeEventFilter(this);
                CentreNow(window);
                // deleteLater, not delete, because this object is still inside its own eventFilter
                // call.
                deleteLater();
            }
            break;
        }
        default: break;
        }
        // The window always receives the event as well.
        return false;
    }
};

} // namespace

void CentreOnDesktop(QWidget* window) {
    CentreNow(window);
    new TFrameCentring(window);
}

} // namespace vcl
