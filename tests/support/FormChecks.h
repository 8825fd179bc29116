#pragma once
// Checks of a form's designed controls, shared by the tools' window tests.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace formchecks {

// Widgets that Tab visits, in order, starting after the window itself.
inline std::vector<QString> TabChain(QWidget* window) {
    std::vector<QString> names;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName());
    return names;
}

struct TEditSpec {
    const char* name;
    const char* text;
    QRect rect;
};

// Each edit is there by name with its designed text and place.
inline void ExpectEdits(const QWidget& form, std::initializer_list<TEditSpec> edits) {
    for (const TEditSpec& e : edits) {
        auto* edit = form.findChild<QLineEdit*>(e.name);
        ASSERT_NE(edit, nullptr) << e.name;
        EXPECT_EQ(edit->text(), e.text) << e.name;
        EXPECT_EQ(edit->geometry(), e.rect) << e.name;
    }
}

} // namespace formchecks
