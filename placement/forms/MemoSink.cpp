#include "placement/forms/MemoSink.h"
#include <QPlainTextEdit>
#include <QScrollBar>
#include <cstdint>
#include <cstdlib>
#include "platform/Exceptions.h"

namespace zetmor {

namespace {

// What the memo's document keeps per line beside the text (its block record and
// layout), measured on a filled memo.
constexpr uint64_t kBlockBytes = 512;

} // namespace

void MemoSink::Expect(uint64_t lines, uint64_t bytes) {
    // A text document counts its characters in int.
    if (bytes > uint64_t(INT32_MAX)) throw vcl::EOutOfMemory();
    // The text twice in UTF-16 (gathered here, then the document's own copy) and the
    // lines' records. Asked for once and given back at once: untouched, it costs nothing,
    // and a refusal now spares a fill that would run out of memory near its end.
    void* probe = std::malloc(size_t(bytes * 4 + lines * kBlockBytes));
    if (!probe) throw vcl::EOutOfMemory();
    std::free(probe);
    text_.reserve(qsizetype(bytes));
}

void MemoSink::Clear() {
    text_.truncate(0); // keeps what Expect reserved
    cleared_ = true;
    lines_ = 0;
}

void MemoSink::Add(const std::string& line) {
    if (lines_++) text_ += u'\n';
    text_ += QString::fromStdString(line);
}

void MemoSink::Commit() {
    if (!cleared_) return;
    memo_->setPlainText(text_);
    // Where added lines leave the view: at the last one.
    QScrollBar* bar = memo_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace zetmor
