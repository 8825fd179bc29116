/*
 * Turns designed coordinates into Qt geometry for the tools' forms and controls. Forms get a name,
 * caption and the 8 pt UI face. Their outer sizes have a fixed frame allowance taken off to give
 * the client size. Controls are created as children of a parent, named, and placed at their
 * designed rectangles through the Named and Place templates. The remaining helpers set scroll-bar
 * policy and chain the tab order.
 */
#include "platform/gui/FormSetup.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/gui/Fonts.h"

namespace vcl {

namespace {

// Two 4 px side borders: 4 + 4.
constexpr int FrameWidth = 8;
// The 19 px caption plus top and bottom 4 px borders: 19 + 4 + 4.
constexpr int FrameHeight = 27;

} // namespace

void SetUpForm(QWidget* form, const char* name, const char* caption) {
    form->setObjectName(name);
    form->setWindowTitle(QString::fromUtf8(caption));
    form->setFont(UiFont());
}

void SetUpForm(QWidget* form, const char* name, const char* caption, int left, int top,
               int outerWidth, int outerHeight) {
    // The font is set before moving and sizing, so later children made on this form inherit the UI
    // face.
    SetUpForm(form, name, caption);
    form->move(left, top);
    SetDesignedSize(form, outerWidth, outerHeight);
}

void SetDesignedSize(QWidget* window, int outerWidth, int outerHeight) {
    // For example, a designed 400 × 300 window gets a 392 × 273 client area.
    window->resize(outerWidth - FrameWidth, outerHeight - FrameHeight);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* label = Named(new QLabel(QString::fromUtf8(text), parent), name);
    label->move(left, top);
    // Sized from the font the label has now, inherited from its parent, so the parent's font
    // should already be set.
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height) {
    return Place(new QLineEdit(QString::fromUtf8(text), parent), name, left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int left, int top,
                        int width, int height) {
    return Place(new QPushButton(QString::fromUtf8(text), parent), name, left, top, width, height);
}

void ScrollBothWays(QPlainTextEdit* memo) {
    // Without NoWrap the lines fit the width, and the always-shown horizontal bar would have
    // nothing to scroll.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Only the policies are set here, since this overload has no wrap mode to turn off.
void ScrollBothWays(QAbstractScrollArea* memo) {
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* const* w = order.begin();
    // Links each widget to the next: {a, b, c} gives (a, b) then (b, c). A list of zero or one
    // widgets changes nothing.
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(w[i - 1], w[i]);
}

} // namespace vcl
