#pragma once
// Window and control set-up shared by the tools' forms: positions and sizes as
// designed for a classic window frame, the designed 8 pt UI face (platform/gui/Fonts.h).
#include <initializer_list>

class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vcl {

// Names and captions the form and gives it the designed UI face, "MS Sans Serif" at
// 8 pt; where it stands and how large it is are left to the caller.
void SetUpForm(QWidget* form, const char* name, const char* caption);

// As above, and places the form and sizes it with SetDesignedSize.
void SetUpForm(QWidget* form, const char* name, const char* caption, int left, int top,
               int outerWidth, int outerHeight);

// Sizes the window's client area from its designed outer size: the classic frame's
// 4 px borders and 19 px caption taken off (a menu bar, outside the client area
// there, is inside the window here).
void SetDesignedSize(QWidget* window, int outerWidth, int outerHeight);

// Centres the window's outer frame on the desktop's work area: now, and again once the
// window manager's frame has given it its outer size (until then the frame Qt knows is
// the client area alone, and the centre would be off by half the frame).
void CentreOnDesktop(QWidget* window);

// Names a control of any class (or a menu, an action) and hands it back, for controls
// that a layout places or that no Make* helper below makes.
template <class W> W* Named(W* control, const char* name) {
    control->setObjectName(name);
    return control;
}

// Names a control of any class and gives it its designed place and size.
template <class W>
W* Place(W* control, const char* name, int left, int top, int width, int height) {
    Named(control, name)->setGeometry(left, top, width, height);
    return control;
}

// A label sized to its text at (left, top).
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top);

// A one-line edit; 21 px is the designed height of an edit at 8 pt.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height = 21);

// A push button; 25 px is the designed height of a button at 8 pt.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int left, int top,
                        int width, int height = 25);

// A memo of code: its lines are not wrapped and both scroll bars are always shown.
void ScrollBothWays(QPlainTextEdit* memo);
// As above for a memo of its own, which never wraps: both scroll bars always shown.
void ScrollBothWays(QAbstractScrollArea* memo);

// Tab moves through the widgets in this order.
void SetTabOrder(std::initializer_list<QWidget*> order);

} // namespace vcl
