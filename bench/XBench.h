#pragma once
// What the window benchmarks on the X platform share: the application on xcb (they need
// a display: run them under Xvfb, bench/xvfb-bench.sh), the real file dialogs answered
// the way a user answers them, and waiting for a widget's next paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <functional>
#include <string>
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

namespace xbench {

// Nullptr when there is no X display to run on.
inline vcl::TApplication* App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return nullptr;
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Never freed: Qt's own clean-up at exit runs after the file dialog's globals are
    // gone, and an application freed then crashes.
    static vcl::TApplication* app = [] {
        auto* a = new vcl::TApplication(argc, argv, vcl::QtDialogs());
        a->setQuitOnLastWindowClosed(false);
        return a;
    }();
    return app;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) : w_(w) { w_->installEventFilter(this); }
    ~PaintCounter() override { w_->removeEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    // Runs the event loop until the widget has been painted more than `after` times.
    bool WaitPast(int after, int timeoutMs = 60000) {
        QElapsedTimer t;
        t.start();
        while (paints <= after && t.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return paints > after;
    }

private:
    QWidget* w_;
};

inline void WaitExposed(QWidget* w) {
    w->show();
    (void)QTest::qWaitForWindowExposed(w, 10000);
    QCoreApplication::processEvents();
}

// Answers the next file dialog as a user does: once it is on screen the full name goes
// into its name field and Return is pressed; `clock` starts at that key press.
class DialogAnswer : public QObject {
public:
    DialogAnswer(std::string fileName, QElapsedTimer& clock)
        : fileName_(std::move(fileName)), clock_(clock) {
        poll_.setInterval(5);
        connect(&poll_, &QTimer::timeout, this, &DialogAnswer::Poll);
        poll_.start();
    }
    bool answered = false;

private:
    void Poll() {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible() || !dlg->windowHandle() || !dlg->windowHandle()->isExposed())
            return;
        auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
        if (!edit) return;
        poll_.stop();
        edit->setFocus();
        edit->setText(QString::fromStdString(fileName_));
        QCoreApplication::processEvents();
        answered = true;
        clock_.start();
        QTest::keyClick(edit, Qt::Key_Return);
    }

    std::string fileName_;
    QElapsedTimer& clock_;
    QTimer poll_;
};

} // namespace xbench
