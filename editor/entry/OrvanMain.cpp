// The library's single export, main: runs the whole editor and returns when it ends.
#include "editor/entry/EditorMain.h"
#include "platform/gui/Dialogs.h"

// The icon travels inside the library file, as section .icon0.
__asm__(
    ".pushsection .icon0,\"a\",@progbits\n"
    ".incbin \"" ORVAN_ICON_FILE
    "\"\n"
    ".popsection\n");

extern "C" void OrvanMain() __asm__("main");

extern "C" __attribute__((visibility("default"))) void OrvanMain() {
    orvan::RunEditorMain(vcl::QtDialogs());
}
