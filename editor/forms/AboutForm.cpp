/*
 * Builds the about window as a dialog whose only content is a centred, proportionally scaled
 * picture box filling it edge to edge.
 */
#include "editor/forms/AboutForm.h"

#include <QVBoxLayout>
#include "platform/gui/PictureBox.h"
#include "platform/gui/FormSetup.h"

namespace orvan {

TAboutFrm::TAboutFrm(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    vcl::SetUpForm(this, "AboutFrm", "O programie");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Image1 = vcl::Named(new vcl::TPictureBox(this), "Image1");
    Image1->Center = true;
    Image1->Proportional = true;
    lay->addWidget(Image1);
    // A starting size only; FitToPicture replaces it with the picture's own size once Image1 holds
    // one.
    resize(320, 240);
}

void TAboutFrm::FitToPicture() {
    if (Image1->HasPicture()) resize(Image1->Picture().size());
}

} // namespace orvan
