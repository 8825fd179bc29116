/*
 * The main window: three picture boxes loaded through the dialogs, and a run that builds the sheet
 * in the output window's box. Button4 hands RunSheet hooks that tile the sources, size the output,
 * move the progress bar and paint rows that are done. Events are pumped during the run, so
 * running_ turns away loads and a second run meanwhile. A close during a run sets stop_ and waits.
 * A guard's destructor clears the flags, paints the leftover rows and performs a deferred close.
 */
#include "transitions/forms/Unit1.h"
#include "platform/gui/Application.h"
#include <QCloseEvent>
#include <QTimer>
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/gui/FormSetup.h"
#include "transitions/core/Sheet.h"
#include "transitions/core/Tiling.h"
#include "transitions/forms/Unit2.h"

namespace fesk {

namespace {

using vcl::Place;

const char* const kPictureFilter =
    "Obsługiwane (BMP, TGA, JPG, PNG)|*.bmp;*.tga;*.jpg;*.png|Wszystkie pliki|*.*";

} // namespace

TForm1::TForm1(vcl::IDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    vcl::SetUpForm(this, "Form1", "Blendavor dla Vorbane", 196, 122, 569, 436);

    Source1 = Place(new vcl::TPictureBox(this), "Source1", 8, 24, 129, 129);
    Button1 = vcl::MakeButton(this, "Button1", "Wybierz", 144, 24, 75, 25);
    Source2 = Place(new vcl::TPictureBox(this), "Source2", 8, 168, 129, 129);
    Button2 = vcl::MakeButton(this, "Button2", "Wybierz", 144, 168, 75, 25);
    EffectImg = Place(new vcl::TPictureBox(this), "EffectImg", 248, 8, 305, 305);
    EffectImg->Stretch = true;
    Button3 = vcl::MakeButton(this, "Button3", "Wybierz efekt przejscia", 248, 320, 137, 25);
    ProgressBar = Place(new QProgressBar(this), "ProgressBar", 8, 320, 233, 16);
    // This range holds only until the run's SetMaximum hook sets the real maximum.
    ProgressBar->setRange(0, 511);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    RemainingTimeLbl = Place(new QLabel("---", this), "RemainingTimeLbl", 8, 344, 73, 13);
    RemainingTimeLbl->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2 = Place(new QLabel(QString::fromUtf8("sekund pozostało do końca."), this), "Label2", 96,
                   344, 136, 13);
    Label2->adjustSize();
    Label1 = Place(new QLabel(QString::fromUtf8("Rozmiar boku pojedynczego obrazu:"), this),
                   "Label1", 408, 320, 129, 33);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text is parsed with StrToInt when a run starts and again for each tiling in CopyF.
    SourceSize = Place(new QLineEdit("128", this), "SourceSize", 416, 360, 121, 21);
    Button4 = vcl::MakeButton(this, "Button4", "Generuj.", 56, 368, 145, 33);
    Button5 = vcl::MakeButton(this, "Button5", "Pokaz wyjscie", 208, 376, 177, 25);
    vcl::SetTabOrder({Button1, Button2, Button3, Button4, Button5, SourceSize});

    for (vcl::TFileDialogOptions* d : {&Image1Open, &Image2Open, &EffectOpen}) {
        d->Filter = kPictureFilter;
        d->FilterIndex = 1;
        d->MustExist = false; // a typed name that does not exist fails at loading
    }
    // Errors stop inside the slot: unwinding through Qt's frames would leak the click.
    vcl::BindGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::BindGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    vcl::BindGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    vcl::BindGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    vcl::BindGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

void TForm1::LoadInto(vcl::TPictureBox* image, const vcl::TFileDialogOptions& dialog) {
    // Loading is refused while a run is in progress, since the run was handed these pictures.
    if (running_) return;
    std::string fileName;
    if (!dialogs_.OpenFile(this, dialog, fileName)) return;
    QImage picture = vcl::LoadPicture(fileName); // a failure leaves the old picture
    image->Bitmap() = picture;
    image->PictureChanged();
}

void TForm1::Button1Click() { LoadInto(Source1, Image1Open); }
void TForm1::Button2Click() { LoadInto(Source2, Image2Open); }
void TForm1::Button3Click() { LoadInto(EffectImg, EffectOpen); }

void TForm1::ShowOutput() {
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button5Click() { ShowOutput(); }

void TForm1::CopyF(const QImage& src, QImage& dst) {
    // Reached through the run's Tile hook.
    fesk::CopyTiles(src, dst, vcl::StrToInt(SourceSize->text().toStdString()));
}

void TForm1::Button4Click() {
    // ProcessMessages in the Progress hook lets this click arrive again during a run, and running_
    // turns it away.
    if (running_) return;
    ShowOutput();
    const int side = vcl::StrToInt(SourceSize->text().toStdString());
    // This check comes before running_ is set and before the Flags guard exists.
    fesk::CheckRun(side, EffectImg->Picture());

    vcl::TPictureBox* dest = Form2->DestImg;
    // Example: after updates at y = 9 and y = 19, shown is 19 and the next update paints from row
    // 20.
    int shown = -1; // last row repainted
    // Its destructor runs on every way out of this method, unwinding included, so the flags never
    // stay set after the run ends.
    struct Flags {
        TForm1* f;
        vcl::TPictureBox* dest;
        int& shown;
        ~Flags() {
            f->running_ = false;
            f->Form2->RunInProgress = false;
            // Rows mixed after the last update show once the loop is back.
            if (!dest->Picture().isNull() && shown + 1 < dest->Picture().height())
                dest->update(0, shown + 1, dest->width(), dest->Picture().height() - shown - 1);
            // A zero timer defers the close until this handler has returned, when running_ is
            // already false and closeEvent accepts.
            if (f->closeAfterRun_) QTimer::singleShot(0, f, &QWidget::close);
        }
    } flags{this, dest, shown};
    running_ = true;
    stop_ = false;
    Form2->RunInProgress = true;

    fesk::TRunHooks hooks;
    hooks.Tile = [this](const QImage& src, QImage& dst) { CopyF(src, dst); };
    // The sheet side n fixes the output box at n by n.
    hooks.SizeDest = [dest](int n) { dest->setFixedSize(n, n); };
    hooks.MaskChanged = [this] { EffectImg->PictureChanged(); };
    hooks.SetMaximum = [this, dest](int n) {
        // The output box hears of its new picture before the bar takes the new maximum.
        dest->PictureChanged();
        ProgressBar->setMaximum(n);
    };
    hooks.Progress = [this, dest, &shown](int y, double secondsLeft) {
        ProgressBar->setValue(y);
        // The bar repaints by itself only once the value has moved a whole chunk, which
        // for a large sheet leaves it short at the end of the run.
        ProgressBar->update();
        RemainingTimeLbl->setText(QString::fromStdString(fesk::FormatSecondsLeft(secondsLeft)));
        // Only rows since the last update are repainted, as far as they are visible.
        dest->RepaintRows(shown + 1, y);
        shown = y;
        // Pumping events lets a close arrive and set stop_, and the false returned then asks the
        // run to end.
        vcl::TApplication::ProcessMessages();
        return !stop_;
    };
    vcl::OutOfMemoryAsError([&] {
        fesk::RunSheet(side, Source1->Picture(), Source2->Picture(), EffectImg->Bitmap(),
                       dest->Bitmap(), hooks);
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Ends the run at its next update; the window closes when it has unwound.
        stop_ = closeAfterRun_ = true;
        event->ignore();
        return;
    }
    // The output window is a tool window of this one and is hidden along with it.
    Form2->hide();
    event->accept();
}

} // namespace fesk
