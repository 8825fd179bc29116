#pragma once
// The generator's lines on their way into the memo.
#include <QString>
#include "placement/core/Placement.h"

class QPlainTextEdit;

namespace zetmor {

// Gathers the lines and gives them to the memo at once (a memo that takes them one by
// one lays itself out again after each), so the memo changes only when Commit is called.
class MemoSink : public ILineSink {
public:
    explicit MemoSink(QPlainTextEdit* memo) : memo_(memo) {}
    // EOutOfMemory when the memo could not hold that much: more characters than a text
    // document counts, or more memory than the process can have now.
    void Expect(uint64_t lines, uint64_t bytes) override;
    void Clear() override;
    void Add(const std::string& line) override;
    // The memo shows the gathered lines; nothing happens when Clear was never called.
    void Commit();

private:
    QPlainTextEdit* memo_;
    QString text_;
    bool cleared_ = false;
    uint64_t lines_ = 0;
};

} // namespace zetmor
