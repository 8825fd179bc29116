#pragma once
// The whole run of the editor as the library's main performs it: the application object,
// the four windows, the message loop until the editor window closes. Anything that
// escapes (outside the windows' handlers, which have guards of their own) ends the run
// with the crash box, shown while the application object still exists.
void RunEditorMain();
