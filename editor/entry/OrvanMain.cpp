// The library's single export, main: runs the whole editor and returns when it ends.
#include "editor/core/model/CTypes.h"
#include "editor/entry/EditorMain.h"

// The icon travels inside the library file, as section .icon0.
__asm__(".pushsection .icon0,\"a\",@progbits\n"
        ".incbin \"" ORVAN_ICON_FILE "\"\n"
        ".popsection\n");

// Unit start and end: run when the library is loaded and unloaded.
__attribute__((constructor)) static void OrvanLoad() { InitCTypes(); }
__attribute__((destructor)) static void OrvanUnload() { DoneCTypes(); }

extern "C" void OrvanMain() __asm__("main");

extern "C" __attribute__((visibility("default"))) void OrvanMain() { RunEditorMain(); }
