/*
 * Builds the output tool window: one code memo fills it edge to edge with zero margins. The memo
 * is set up for scrolling both ways and for the tab keys through the platform helpers.
 */
#include "editor/forms/OutputForm.h"

#include <QVBoxLayout>
#include "editor/forms/CodeMemo.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/TabKeys.h"

namespace orvan {

TOutputFrm::TOutputFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    vcl::SetUpForm(this, "OutputFrm", "Wyjście", 197, 107, 299, 206);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    CodeMemo = vcl::Named(new TCodeMemo(this), "CodeMemo");
    vcl::ScrollBothWays(CodeMemo);
    vcl::TabsMoveFocus(CodeMemo);
    lay->addWidget(CodeMemo);
}

} // namespace orvan
