#include "platform/gui/FormSetup.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/gui/Fonts.h"

namespace vcl {

namespace {

constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;

} // namespace

void SetUpForm(QWidget* form, const char* name, const char* caption, int left, int top,
               int outerWidth, int outerHeight) {
    form->setObjectName(name);
    form->setWindowTitle(QString::fromUtf8(caption));
    form->move(left, top);
    SetDesignedSize(form, outerWidth, outerHeight);
    form->setFont(UiFont());
}

void SetDesignedSize(QWidget* window, int outerWidth, int outerHeight) {
    window->resize(outerWidth - FrameWidth, outerHeight - FrameHeight);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, height);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    button->setGeometry(left, top, width, height);
    return button;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* const* w = order.begin();
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(w[i - 1], w[i]);
}

} // namespace vcl
