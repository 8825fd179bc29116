#pragma once
// The window: edits for path, ids, ground ids and hardness, the generate and copy
// buttons, and the read-only memo holding the lines.
#include <functional>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sarnoth {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLineEdit* FileNameEdt;
    QLineEdit* Id1Edt;
    QLineEdit* Id2Edt;
    QLineEdit* Hard1Edt;
    QLineEdit* Hard2Edt;
    QLineEdit* Real1Edt;
    QLineEdit* Real2Edt;
    QPushButton* Button1;
    QPlainTextEdit* CodeMemo;
    QLineEdit* Hard3Edt;
    QPushButton* Button2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;

    // The clipboard writer; tests put a stand-in here.
    std::function<void(const QString&)> PutOnClipboard;

public slots:
    void Button1Click();
    void Button2Click();
};

} // namespace sarnoth
