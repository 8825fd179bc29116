#pragma once
// The output window for exported scene lines.
#include <QWidget>

namespace orvan {

class TCodeMemo;

class TOutputFrm : public QWidget {
    Q_OBJECT
public:
    explicit TOutputFrm(QWidget* parent = nullptr);
    TCodeMemo* CodeMemo = nullptr;
};

} // namespace orvan
