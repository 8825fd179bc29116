#include "platform/gui/Application.h"
#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <cstdio>
#include "platform/Exceptions.h"
#include "platform/gui/Dialogs.h"

namespace vcl {

TApplication::TApplication(int& argc, char** argv, IDialogs& dialogs)
    : QApplication(argc, argv), Title(applicationName().toStdString()), dialogs_(dialogs) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        // Not one of ours, but it must not unwind through the event loop either.
        ShowException(std::string("Unknown exception"));
    }
    return false;
}

void TApplication::ShowException(const std::exception& error) {
    ShowException(std::string(error.what()));
}

void TApplication::ShowException(const std::string& message) {
    dialogs_.MessageBox(activeWindow(), WithFullStop(message), Title, TMsgButtons::Ok,
                        TMsgIcon::Error);
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The input left queued waits for the dispatcher's next wake-up; without one it
    // would sit there until some unrelated event arrived after the command ends.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void TApplication::Terminate() { QCoreApplication::exit(0); }

TApplication* Application() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

void ShowStandardError(const std::exception& error) {
    if (TApplication* app = Application()) {
        app->ShowException(error);
        return;
    }
    // No application object yet (or any more): nothing to show a box with.
    std::fprintf(stderr, "%s\n", WithFullStop(error.what()).c_str());
}

} // namespace vcl
