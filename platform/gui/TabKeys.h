#pragma once
// Text boxes that take no tab, as the class library's memos by default: Tab and Shift+Tab
// move the focus on through the window, and do nothing in a window with no other stop.

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextEdit;

namespace vcl {

void TabsMoveFocus(QPlainTextEdit* box);
void TabsMoveFocus(QTextEdit* box);
// A text box of its own that types no tab and leaves Tab to move the focus.
void TabsMoveFocus(QAbstractScrollArea* box);

} // namespace vcl
