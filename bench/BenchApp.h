#pragma once
// The application object of the window benchmarks, made on first use; without a display
// named they run on Qt's offscreen platform.
#include <QByteArray>
#include <QtGlobal>
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

namespace benchapp {

inline vcl::TApplication& App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static vcl::TApplication app(argc, argv, vcl::QtDialogs());
    return app;
}

} // namespace benchapp
