/*
 * Hint timing comes from two parts. A proxy style answers Qt's wake-up-delay query with the given
 * pause. An application-wide event filter shows each widget's tooltip itself, with a fixed time on
 * screen.
 */
#include "editor/forms/HintPauses.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace orvan {

namespace {

class THintStyle : public QProxyStyle {
public:
    explicit THintStyle(int pause) : pause_(pause) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        // Only the wake-up delay is replaced; every other hint falls through to the base style.
        if (hint == SH_ToolTip_WakeUpDelay) return pause_;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }

private:
    int pause_;
};

// Shows every widget's hint for the fixed time instead of Qt's length-based one.
class THintFilter : public QObject {
public:
    THintFilter(int hidePause, QObject* parent) : QObject(parent), hidePause_(hidePause) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() != QEvent::ToolTip || !obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        if (w->toolTip().isEmpty()) return false;
        auto* help = static_cast<QHelpEvent*>(e);
        // hidePause_ is the display time; returning true stops Qt from showing the tooltip again
        // with its own time.
        QToolTip::showText(help->globalPos(), w->toolTip(), w, QRect(), hidePause_);
        return true;
    }

private:
    int hidePause_;
};

} // namespace

void SetHintPauses(int pauseMs, int hidePauseMs) {
    // The application takes ownership of the style, and the filter is parented to qApp, so both
    // live as long as the application.
    QApplication::setStyle(new THintStyle(pauseMs));
    qApp->installEventFilter(new THintFilter(hidePauseMs, qApp));
}

} // namespace orvan
