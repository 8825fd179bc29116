// The application object: what escapes a handler goes to the standard error box and the
// program goes on; ProcessMessages leaves user input queued.
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <stdexcept>
#include "platform/Exceptions.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include "tests/support/ScriptedDialogs.h"

namespace {

// Two private event types: Handler throws on Throwing and counts Plain.
const QEvent::Type Throwing = QEvent::Type(QEvent::User + 1);
const QEvent::Type Plain = QEvent::Type(QEvent::User + 2);

class Handler : public QObject {
public:
    // "int" makes the handler throw a plain int; any other text becomes the message of an
    // EConvertError.
    std::string toThrow;
    int plain = 0;
    bool event(QEvent* e) override {
        if (e->type() == Throwing) {
            if (toThrow == "int") throw 42;
            throw vcl::EConvertError(toThrow);
        }
        if (e->type() == Plain) {
            ++plain;
            return true;
        }
        // Every other event gets QObject's default handling.
        return QObject::event(e);
    }
};

// vcl::Application() is the one QCoreApplication instance, not a separate object.
TEST(Application, IsTheRunningInstance) {
    ASSERT_NE(vcl::Application(), nullptr);
    EXPECT_EQ(vcl::Application(), QCoreApplication::instance());
}

// Each case posts a throwing event and then a plain one. A single processEvents run must show
// exactly one error box and still deliver the plain event. A period is added only when the message
// ends in neither a period nor a blank, and a non-standard exception shows "Unknown exception.".
TEST(Application, NotifyShowsTheStandardErrorBoxAndGoesOn) {
    vcl::ScriptedDialogs dialogs;
    vcl::Application()->Title = "Zetmor";
    const struct {
        std::string thrown;
        std::string shown;
    } cases[] = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Already ends.", "Already ends."},
        {"Ends in a blank ", "Ends in a blank "},
        {"int", "Unknown exception."},
    };
    Handler h;
    for (const auto& c : cases) {
        // Cleared for each case, so the size check counts only this case's box.
        dialogs.Calls.clear();
        h.toThrow = c.thrown;
        QCoreApplication::postEvent(&h, new QEvent(Throwing));
        QCoreApplication::postEvent(&h, new QEvent(Plain));
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Calls.size(), 1u) << c.thrown;
        EXPECT_EQ(dialogs.Calls[0].Kind, "message");
        EXPECT_EQ(dialogs.Calls[0].Text, c.shown);
        EXPECT_EQ(dialogs.Calls[0].Caption, "Zetmor");
        EXPECT_EQ(dialogs.Calls[0].Icon, vcl::TMsgIcon::Error);
        EXPECT_EQ(dialogs.Calls[0].Buttons, vcl::TMsgButtons::Ok);
    }
    // One plain event per case, four cases.
    EXPECT_EQ(h.plain, 4); // the event after each failing one still arrived
}

// Guarded catches the exception and returns normally, so the code after it runs. An empty title
// gives an empty caption, and a platform exception's message gets its period the same way.
TEST(Application, GuardedAndShowStandardError) {
    vcl::ScriptedDialogs dialogs;
    vcl::Application()->Title = "";
    bool after = false;
    vcl::Guarded([] { throw std::runtime_error("Nie ma pliku"); });
    after = true;
    EXPECT_TRUE(after);
    vcl::ShowStandardError(vcl::EFOpenError("Cannot open file \"a\". No such file or directory"));
    ASSERT_EQ(dialogs.Calls.size(), 2u);
    EXPECT_EQ(dialogs.Calls[0].Text, "Nie ma pliku.");
    EXPECT_EQ(dialogs.Calls[0].Caption, "");
    EXPECT_EQ(dialogs.Calls[1].Text, "Cannot open file \"a\". No such file or directory.");
}

// Counts the key and mouse presses that actually reach the widget.
class InputCounter : public QWidget {
public:
    int keys = 0, clicks = 0;
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

// The key and click are queued as window-system events. ProcessMessages must leave them in the
// queue, and only a plain processEvents delivers them, one each.
TEST(Application, ProcessMessagesDoesNotDeliverUserInput) {
    InputCounter w;
    w.resize(100, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    w.setFocus();
    // Lets activation and focus settle before input is queued, so the key later goes to w.
    QCoreApplication::processEvents();
    QWindow* win = w.windowHandle();
    ASSERT_NE(win, nullptr);

    // Queued the way the window system queues input, not delivered at once.
    using WSI = QWindowSystemInterface;
    WSI::handleKeyEvent<WSI::AsynchronousDelivery>(win, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                   "a");
    WSI::handleMouseEvent<WSI::AsynchronousDelivery>(
        win, QPointF(10, 10), win->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    ASSERT_EQ(w.keys, 0);
    ASSERT_EQ(w.clicks, 0);
    vcl::TApplication::ProcessMessages();
    EXPECT_EQ(w.keys, 0);
    EXPECT_EQ(w.clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.keys, 1);
    EXPECT_EQ(w.clicks, 1);
}

// A posted event that is not user input is delivered by ProcessMessages.
TEST(Application, ProcessMessagesDeliversOtherEvents) {
    Handler h;
    QCoreApplication::postEvent(&h, new QEvent(Plain));
    vcl::TApplication::ProcessMessages();
    EXPECT_EQ(h.plain, 1);
}

// The title the window system gets for a window title (Qt fills in the program name).
struct PlatformTitle : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
};

// The standard error box through the real dialogs: the application title as caption,
// and for the empty title no program name either.
TEST(Application, TheErrorBoxShowsTheTitleAndForAnEmptyOneNoProgramName) {
    // No ScriptedDialogs may be alive here, or the box would be intercepted instead of shown.
    ASSERT_EQ(vcl::ScriptedDialogs::Current(), nullptr); // the error box is the real one
    const QString program = QCoreApplication::applicationName();
    ASSERT_FALSE(program.isEmpty());
    const struct {
        std::string title;
        QString shown;
    } cases[] = {{"", ""}, {"Zetmor", "Zetmor"}};
    for (const auto& c : cases) {
        vcl::Application()->Title = c.title;
        QString shown = "(no box)";
        // Runs inside the modal box's own event loop. It reads the title as the window system
        // would get it, then closes the box so ShowStandardError returns; with no modal box, shown
        // stays "(no box)" and the check fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown = PlatformTitle::formatWindowTitle(box->windowHandle()->title(), " - ");
            box->close();
        });
        vcl::ShowStandardError(std::runtime_error("Brak pliku"));
        EXPECT_EQ(shown.trimmed().toStdString(), c.shown.toStdString()) << c.title;
        // Even for the empty title, Qt must not fill in the program name.
        EXPECT_FALSE(shown.contains(program)) << c.title;
    }
}

} // namespace
