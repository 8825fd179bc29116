#pragma once
// Text boxes that take no tab, as the class library's memos by default: Tab and Shift+Tab
// move the focus on through the window, and do nothing in a window with no other stop.

class QPlainTextEdit;
class QTextEdit;

namespace vcl {

void TabsMoveFocus(QPlainTextEdit* box);
void TabsMoveFocus(QTextEdit* box);

} // namespace vcl
