#include "editor/forms/LoadingForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include "editor/forms/CaptionLabel.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/TabKeys.h"

TLoadingFrm::TLoadingFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("LoadingFrm");
    setWindowTitle("Okno logów");
    move(197, 107);
    vcl::SetDesignedSize(this, 400, 193);
    setFont(vcl::UiFont());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    LogRich = new QTextEdit(this);
    LogRich->setObjectName("LogRich");
    LogRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vcl::TabsMoveFocus(LogRich);
    lay->addWidget(LogRich, 1);
    // Two lines: the caption changes with every imported line, and a height that
    // followed the text would lay the window out again each time.
    ProgressLbl = new TCaptionLabel("Proszę czekać...", 2, this);
    ProgressLbl->setObjectName("ProgressLbl");
    ProgressLbl->setAutoFillBackground(true);
    lay->addWidget(ProgressLbl);
    FormCreate(this);
}

void TLoadingFrm::ShowOnTop() {
    QWidget* active = QApplication::activeWindow();
    if (isVisible() && (active == this || active == raisedOver_)) return;
    show();
    raise();
    raisedOver_ = active;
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
