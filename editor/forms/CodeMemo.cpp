#include "editor/forms/CodeMemo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace orvan {

namespace {

// Lines this long keep their shaped glyphs between repaints.
constexpr int kKeepGlyphsFrom = 4096;

} // namespace

TCodeMemo::TCodeMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // Before the layout sees a change, so that it keeps what it shapes.
    connect(document(), &QTextDocument::contentsChange, this, &TCodeMemo::KeepGlyphsOfLongLines);
}

// Qt drops a line's glyphs once it is laid out and shapes the whole line again for every
// repaint, the cursor's blink included: a line of a megabyte then keeps a core busy.
// Short lines reshape fast, so only long ones pay the memory.
void TCodeMemo::KeepGlyphsOfLongLines(int position, int /*removed*/, int added) {
    QTextBlock block = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + added);
    for (; block.isValid(); block = block.next()) {
        if (block.length() > kKeepGlyphsFrom) block.layout()->setCacheEnabled(true);
        if (block == last) break;
    }
}

// Plain text only: the rich-text copy that Qt makes besides takes minutes for a long
// line. Every line end goes out as CR LF, as the scene files have them.
QMimeData* TCodeMemo::createMimeDataFromSelection() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

} // namespace orvan
