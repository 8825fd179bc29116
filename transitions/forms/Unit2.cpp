/*
 * The output window: a scroll area filling the window holds the output picture box, which sizes
 * itself to the sheet and sits at the top-left. A double click on the box opens the save dialog
 * and writes the sheet to the chosen file. The main window sets RunInProgress during a run, and
 * saving is refused while it is set.
 */
#include "transitions/forms/Unit2.h"
#include "platform/gui/Application.h"
#include <QVBoxLayout>
#include "platform/Picture.h"
#include "platform/gui/FormSetup.h"

namespace fesk {

TForm2::TForm2(vcl::IDialogs& dialogs, QWidget* owner)
    : QWidget(owner, Qt::Tool), dialogs_(dialogs) {
    vcl::SetUpForm(this, "Form2", "Wyjscie", 201, 116, 520, 539);

    ScrollBox1 = vcl::Named(new QScrollArea(this), "ScrollBox1");
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setFocusPolicy(Qt::NoFocus); // no tab stop in this window
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox1);

    DestImg = vcl::Named(new vcl::TPictureBox, "DestImg");
    DestImg->AutoSize = true;
    DestImg->setCursor(Qt::PointingHandCursor);
    DestImg->setToolTip(QString::fromUtf8("Dwukrotnie kliknij aby zapisac."));
    DestImg->PictureChanged();
    // The scroll area takes ownership of DestImg here, which was made without a parent.
    ScrollBox1->setWidget(DestImg);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vcl::BindGuarded(DestImg, &vcl::TPictureBox::DblClick, this, [this] { DestImgDblClick(); });

    ImgSave.Title = "Zapisz wyjscie...";
    ImgSave.Filter = "TGA (coś cię wtedy wali)|*.tga|BMP|*.bmp|Wszystkie pliki|*.*";
    // Index 2 picks the BMP entry, matching DefaultExt.
    ImgSave.FilterIndex = 2;
    ImgSave.DefaultExt = "bmp";
    ImgSave.ConfirmOverwrite = false; // an existing file is replaced without a question
}

void TForm2::DestImgDblClick() {
    // No save while a run is still filling the sheet.
    if (RunInProgress) return;
    std::string fileName;
    if (!dialogs_.SaveFile(this, ImgSave, fileName)) return;
    // Nothing written, nothing shown, for an empty sheet or an extension no writer has.
    vcl::SavePicture(DestImg->Picture(), fileName);
}

} // namespace fesk
