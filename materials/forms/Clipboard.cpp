#include "materials/forms/Clipboard.h"
#include <QClipboard>
#include <QGuiApplication>
#include "platform/Exceptions.h"

namespace sarnoth {

void PutClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw vcl::EClipboardException("Cannot open clipboard");
    clipboard->setText(text, QClipboard::Clipboard);
    // When another client keeps the selection, ours never takes hold: reading back shows it.
    if (clipboard->text(QClipboard::Clipboard) != text)
        throw vcl::EClipboardException("Cannot open clipboard");
}

} // namespace sarnoth
