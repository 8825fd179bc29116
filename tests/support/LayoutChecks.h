#pragma once
// Checks that a window's texts fit the places its design gives them, measured with the
// font each control actually has.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <initializer_list>
#include <string>

namespace layoutchecks {

inline std::string Str(const QRect& r) {
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + "; " +
           std::to_string(r.width()) + " by " + std::to_string(r.height()) + ")";
}

// Where the label draws the text, in its parent's coordinates: its lines' advance and
// height, placed by the label's alignment in its contents rectangle.
inline QRect LabelTextRect(const QLabel& label, const QString& text) {
    const QFontMetrics fm(label.font());
    const QRect contents = label.contentsRect();
    QSize size(fm.horizontalAdvance(text), fm.height());
    if (label.wordWrap())
        size = fm.boundingRect(QRect(0, 0, contents.width(), 100000),
                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                   .size();
    return QStyle::alignedRect(Qt::LeftToRight, label.alignment(), size, contents)
        .translated(label.pos());
}

// The label shows the text whole: its contents rectangle holds all of it.
inline void ExpectShownWhole(const QLabel& label, const QString& text) {
    const QRect drawn = LabelTextRect(label, text);
    const QRect room = label.contentsRect().translated(label.pos());
    EXPECT_TRUE(room.contains(drawn))
        << label.objectName().toStdString() << ": \"" << text.toStdString() << "\" takes "
        << Str(drawn) << ", the label has " << Str(room);
}

// The label shows the whole width of the text. For a one-line label whose box is lower
// than the font's line (a status bar panel), where the line's leading may overlap the
// frame but no character is cut.
inline void ExpectWholeWidthShown(const QLabel& label, const QString& text) {
    const QRect drawn = LabelTextRect(label, text);
    const QRect room = label.contentsRect().translated(label.pos());
    EXPECT_TRUE(drawn.left() >= room.left() && drawn.right() <= room.right())
        << label.objectName().toStdString() << ": \"" << text.toStdString() << "\" takes "
        << Str(drawn) << ", the label has " << Str(room);
}

// The text runs into no other control of its window: a blank pixel column at least
// stays before the next control to its right, and it ends above the next one below.
inline void ExpectRunsIntoNothing(const QLabel& label, const QString& text) {
    const QRect reach = LabelTextRect(label, text).adjusted(0, 0, 1, 0);
    for (const QWidget* other :
         label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &label || other->isHidden()) continue;
        EXPECT_FALSE(reach.intersects(other->geometry()))
            << label.objectName().toStdString() << ": \"" << text.toStdString() << "\" at "
            << Str(reach) << " runs into " << other->objectName().toStdString() << " at "
            << Str(other->geometry());
    }
}

// A caption whole inside its button, beside the style's own frame and margins.
inline void ExpectCaptionFits(const QPushButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const int padding = button.style()
                            ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button)
                            .width();
    const int needed = QFontMetrics(button.font()).horizontalAdvance(text) + padding;
    EXPECT_LE(needed, button.width())
        << button.objectName().toStdString() << ": \"" << text.toStdString() << "\"";
}

// One designed text of one control.
struct TDesignText {
    const char* control;
    const char* text;
};

// Each label or button of the table, found by name, fits with that text: a label
// shows it whole and runs into nothing, a button's caption fits.
inline void ExpectDesignTextsFit(const QWidget& window, std::initializer_list<TDesignText> texts) {
    for (const TDesignText& t : texts) {
        const QString text = QString::fromUtf8(t.text);
        if (auto* label = window.findChild<QLabel*>(t.control)) {
            ExpectShownWhole(*label, text);
            ExpectRunsIntoNothing(*label, text);
        } else if (auto* button = window.findChild<QPushButton*>(t.control)) {
            ExpectCaptionFits(*button, text);
        } else {
            ADD_FAILURE() << "no label or button " << t.control;
        }
    }
}

} // namespace layoutchecks
