// The library's single export, main: runs the whole editor and returns when it ends.
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include "editor/core/model/CTypes.h"
#include "editor/core/process/FileIcon.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/HintPauses.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"

// The icon travels inside the library file, as section .icon0.
__asm__(".pushsection .icon0,\"a\",@progbits\n"
        ".incbin \"" ORVAN_ICON_FILE "\"\n"
        ".popsection\n");

// Unit start and end: run when the library is loaded and unloaded.
__attribute__((constructor)) static void OrvanLoad() { InitCTypes(); }
__attribute__((destructor)) static void OrvanUnload() { DoneCTypes(); }

namespace {

void RunEditor() {
    static int argc = 1;
    static char arg0[] = "orvan";
    static char* argv[] = {arg0, nullptr};
    auto app = std::make_unique<vcl::TApplication>(argc, argv);
    // Closing the editor window ends the loop, not the last window closing.
    app->setQuitOnLastWindowClosed(false);
    vcl::LoadFormatSettingsFromSystem();
    vcl::LoadQtTranslation();
    app->Title = "";
    const QImage icon = ReadFileIcon("./orvan.so", 0);
    if (!icon.isNull()) app->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    SetHintPauses(200, 30000);

    const TEditorWindows windows(true);  // freed before the application object
    app->exec();
}

void ShowCrash() {
    const char* text = "Program się wysypał i ulegnie zamknięciu :/";
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s\n", text);
        return;
    }
    const std::string caption = vcl::Application() ? vcl::Application()->Title : std::string();
    vcl::Dialogs().MessageBox(nullptr, text, caption, vcl::TMsgButtons::Ok, vcl::TMsgIcon::None);
}

} // namespace

extern "C" void OrvanMain() __asm__("main");

extern "C" __attribute__((visibility("default"))) void OrvanMain() {
    try {
        RunEditor();
    } catch (...) {
        ShowCrash();
    }
}
