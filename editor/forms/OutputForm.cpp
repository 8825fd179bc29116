#include "editor/forms/OutputForm.h"

#include <QVBoxLayout>
#include "editor/forms/CodeMemo.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/TabKeys.h"

TOutputFrm::TOutputFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("OutputFrm");
    setWindowTitle("Wyjście");
    move(197, 107);
    vcl::SetDesignedSize(this, 299, 206);
    setFont(vcl::UiFont());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    CodeMemo = new TCodeMemo(this);
    CodeMemo->setObjectName("CodeMemo");
    CodeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CodeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CodeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vcl::TabsMoveFocus(CodeMemo);
    lay->addWidget(CodeMemo);
}
