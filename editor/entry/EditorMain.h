#pragma once
// The whole run of the editor as the library's main performs it: the application object,
// the four windows, the message loop until the editor window closes. Anything that
// escapes (outside the windows' handlers, which have guards of their own) ends the run
// with the crash box, shown while the application object still exists. Every box and
// file dialog of the run, the application's error box too, goes to dialogs; a restart
// starts the host through starter (empty: the real one).
#include "editor/core/process/HostProcess.h"

namespace vcl {
class IDialogs;
}

namespace orvan {

void RunEditorMain(vcl::IDialogs& dialogs, const TProgramStarter& starter = {});

} // namespace orvan
