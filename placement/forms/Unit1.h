#pragma once
// The generator's window: edits for type, ranges, count and extra parameters, one button,
// and the memo that receives the lines.
#include <QWidget>
#include "placement/core/Generator.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zetmor {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* CatEdt;
    QLabel* Label2;
    QLineEdit* XFromEdt;
    QLabel* Label3;
    QLineEdit* XToEdt;
    QLabel* Label4;
    QLineEdit* YFromEdt;
    QLabel* Label5;
    QLineEdit* YToEdt;
    QPushButton* Button1;
    QLabel* Label6;
    QLineEdit* CountEdt;
    QPlainTextEdit* CodeMemo;
    QLabel* Label7;
    QLineEdit* ParamEdt;

    // One generator for the whole run; seeded once by FormCreate.
    TRandom Random;

public slots:
    void FormCreate();
    void Button1Click();
};

} // namespace zetmor
