#pragma once
// The log window. Closing it only hides it.
#include <QPointer>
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

    // Shows the window and brings it to the front; a no-op while it is already there,
    // which the log relies on since it calls this for every message.
    void ShowOnTop();

    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The active window when this one was last raised: a change means another window
    // may now stand above it.
    QPointer<QWidget> raisedOver_;
};
