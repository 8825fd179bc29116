#include "editor/entry/EditorMain.h"

#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include "editor/core/model/EditorState.h"
#include "editor/core/process/FileIcon.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/HintPauses.h"
#include "platform/FormatSettings.h"
#include "platform/MemoryReuse.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"

namespace orvan {

namespace {

const char* const kCrashText = "Program się wysypał i ulegnie zamknięciu :/";

// The simple box: the text, OK, no icon, the application title as caption. Nothing may
// leave it: main returns to the host whatever happens here.
void ShowCrash(vcl::TApplication* app, vcl::IDialogs& dialogs) {
    try {
        if (app) {
            dialogs.MessageBox(nullptr, kCrashText, app->Title, vcl::TMsgButtons::Ok,
                               vcl::TMsgIcon::None);
            return;
        }
    } catch (...) {}
    std::fprintf(stderr, "%s\n", kCrashText);
}

} // namespace

void RunEditorMain(vcl::IDialogs& dialogs, const TProgramStarter& starter) {
    static int argc = 1;
    static char arg0[] = "orvan";
    static char* argv[] = {arg0, nullptr};
    // Outside the guard, so that the crash box still has its application object.
    std::unique_ptr<vcl::TApplication> app;
    try {
        // A map's open, save or import frees what the next one needs again.
        vcl::KeepFreedMemory();
        app = std::make_unique<vcl::TApplication>(argc, argv, dialogs);
        // Closing the editor window ends the loop, not the last window closing.
        app->setQuitOnLastWindowClosed(false);
        vcl::LoadFormatSettingsFromSystem();
        vcl::LoadQtTranslation();
        app->Title = "";
        const QImage icon = ReadFileIcon("./orvan.so", 0);
        if (!icon.isNull()) app->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        SetHintPauses(200, 30000);

        TEditor editor; // the run's state, outliving its windows
        // Freed before the application object.
        const TEditorWindows windows(editor, dialogs, starter, true);
        app->exec();
    } catch (...) {
        ShowCrash(app.get(), dialogs);
    }
}

} // namespace orvan
