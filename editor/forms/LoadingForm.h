#pragma once
// The log window. Closing it only hides it.
#include <QWidget>
#include "editor/forms/CloseAction.h"

class QLabel;
class QTextEdit;

class TLoadingFrm : public QWidget {
    Q_OBJECT
public:
    explicit TLoadingFrm(QWidget* parent = nullptr);

    QTextEdit* LogRich = nullptr;
    QLabel* ProgressLbl = nullptr;

    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);

protected:
    void closeEvent(QCloseEvent* e) override;
};
