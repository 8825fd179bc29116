#pragma once
// The output window for exported scene lines.
#include <QWidget>

class QPlainTextEdit;

namespace orvan {

class TOutputFrm : public QWidget {
    Q_OBJECT
public:
    explicit TOutputFrm(QWidget* parent = nullptr);
    QPlainTextEdit* CodeMemo = nullptr;
};

} // namespace orvan
