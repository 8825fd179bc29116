// GoogleTest main for tests that need the application object (offscreen platform).
#include <gtest/gtest.h>
#include "platform/gui/Application.h"
#include "tests/support/ScriptedDialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TApplication app(argc, argv, vcl::ScriptedDialogs::ErrorBox());
    return RUN_ALL_TESTS();
}
