// The memo's commands from its keys and its context menu: the clipboard, select all and
// undo.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include "editor/forms/CodeMemo.h"

namespace orvan {

namespace {

// Every line end as CR LF, the last selected one too.
QMimeData* PlainText(const QString& text) {
    auto* mime = new QMimeData;
    QString crlf = text;
    mime->setText(crlf.replace(u'\n', QStringLiteral("\r\n")));
    return mime;
}

} // namespace

void TCodeMemo::Copy() const {
    if (text_.HasSelection())
        QGuiApplication::clipboard()->setMimeData(PlainText(text_.SelectedText()));
}

void TCodeMemo::OfferSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (text_.HasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(PlainText(text_.SelectedText()), QClipboard::Selection);
}

void TCodeMemo::Cut() {
    if (!text_.HasSelection()) return;
    Copy();
    text_.RemoveSelection();
    Changed(true);
}

void TCodeMemo::Paste() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty()) return;
    text_.Insert(pasted);
    Changed(true);
}

void TCodeMemo::DeleteSelection() {
    text_.RemoveSelection();
    Changed(true);
}

void TCodeMemo::SelectAll() {
    text_.SelectAll();
    OfferSelection();
    Changed(false);
}

void TCodeMemo::Undo() {
    if (text_.Undo()) Changed(true);
}

void TCodeMemo::Redo() {
    if (text_.Redo()) Changed(true);
}

} // namespace orvan
