#include "editor/forms/OutputForm.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include "platform/gui/TabKeys.h"

TOutputFrm::TOutputFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("OutputFrm");
    setWindowTitle("Wyjście");
    move(197, 107);
    resize(299, 206);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    CodeMemo = new QPlainTextEdit(this);
    CodeMemo->setObjectName("CodeMemo");
    CodeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CodeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CodeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vcl::TabsMoveFocus(CodeMemo);
    lay->addWidget(CodeMemo);
}
