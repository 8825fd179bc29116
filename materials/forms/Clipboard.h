#pragma once
// Plain text to the system clipboard; raises EClipboardException "Cannot open clipboard"
// when the clipboard cannot be taken.
#include <QString>

namespace sarnoth {
void PutClipboardText(const QString& text);
} // namespace sarnoth
