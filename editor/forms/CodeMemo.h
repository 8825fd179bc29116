#pragma once
// The output window's memo: the copy is plain text with CR LF line ends, and a very long
// line stays cheap to repaint.
#include <QPlainTextEdit>

class QMimeData;

namespace orvan {

class TCodeMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TCodeMemo(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    void KeepGlyphsOfLongLines(int position, int removed, int added);
};

} // namespace orvan
