#include "editor/forms/LoadingForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

TLoadingFrm::TLoadingFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("LoadingFrm");
    setWindowTitle("Okno logów");
    move(197, 107);
    resize(400, 193);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    LogRich = new QTextEdit(this);
    LogRich->setObjectName("LogRich");
    LogRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lay->addWidget(LogRich, 1);
    ProgressLbl = new QLabel("Proszę czekać...", this);
    ProgressLbl->setObjectName("ProgressLbl");
    ProgressLbl->setWordWrap(true);
    ProgressLbl->setAutoFillBackground(true);
    lay->addWidget(ProgressLbl);
    FormCreate(this);
}

// Widgets paint double-buffered already.
void TLoadingFrm::FormCreate(QObject*) {}

void TLoadingFrm::FormClose(QObject*, TCloseAction& Action) {
    Action = TCloseAction::caNone;
    hide();
}

void TLoadingFrm::closeEvent(QCloseEvent* e) {
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    if (action == TCloseAction::caNone)
        e->ignore();
    else
        e->accept();
}
