#pragma once
// Tab and Shift+Tab pressed on a shown, active window the way the window system
// delivers them (to the window, which hands them to its focus widget), with the name of
// the widget that holds the focus after each press.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <ostream>
#include <vector>

namespace tabwalk {

// Shows the window and makes it the active one; false when it never became active.
inline bool Activate(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A widget without a name of its own (a grid's cell editor, in Qt's viewport) goes by
// the name of the control it lies in.
inline QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith("qt_")))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
}

inline void Press(QWidget* window, bool backwards) {
    // Shift+Tab arrives as Backtab with Shift held, as from a keyboard.
    if (backwards)
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
}

// Puts the focus on `from`, then presses Tab (Shift+Tab when backwards) `presses` times:
// the focused widget's name after each press.
inline std::vector<QString> Walk(QWidget* window, QWidget* from, int presses, bool backwards) {
    from->setFocus(Qt::OtherFocusReason);
    std::vector<QString> stops;
    for (int i = 0; i < presses; ++i) {
        Press(window, backwards);
        stops.push_back(FocusName());
    }
    return stops;
}

// The design's order as a ring: from its first widget, Tab visits the rest and comes
// back to the first; Shift+Tab goes the other way round.
inline std::vector<QString> Forward(const std::vector<QString>& ring) {
    std::vector<QString> stops(ring.begin() + 1, ring.end());
    stops.push_back(ring.front());
    return stops;
}
inline std::vector<QString> Backward(const std::vector<QString>& ring) {
    return std::vector<QString>(ring.rbegin(), ring.rend());
}

} // namespace tabwalk

// Names in a failure message as text, not as UTF-16 code units.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
