// Smoke driver: the two windows of the program, three sample pictures of our own
// loaded through the buttons, one run; then it waits to be photographed and stopped.
#include <QTemporaryDir>
#include <QTimer>
#include "platform/FormatSettings.h"
#include "platform/Picture.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "transitions/forms/Unit1.h"
#include "transitions/forms/Unit2.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

// Diagonal stripes on 64 by 64 pixels: the parity of (x + y) / stripe picks the base colour or
// half of it; with stripe 8, x + y from 0 to 7 is half, from 8 to 15 is base.
QImage Ground(QRgb base, int stripe) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y,
                           ((x + y) / stripe) % 2
                               ? base
                               : qRgb(qRed(base) / 2, qGreen(base) / 2, qBlue(base) / 2));
    return image;
}

QImage Mask() { // each tile's transition a little steeper than the one before
    QImage mask(256, 256, QImage::Format_Indexed8);
    QList<QRgb> ramp(256);
    // A grey ramp, so each pixel's index equals its grey level.
    for (int i = 0; i < 256; ++i) ramp[i] = qRgb(i, i, i);
    mask.setColorTable(ramp);
    // Each 64-row band multiplies the ramp by one more: band 0 runs 0 to 63, band 3 runs 0, 4 up
    // to 252, within the byte.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) mask.scanLine(y)[x] = uchar((x % 64) * (1 + y / 64) & 255);
    return mask;
}

} // namespace

int main(int argc, char** argv) {
    // Given the error box, the application's own dialogs are answered by the ScriptedDialogs made
    // below.
    vcl::TApplication app(argc, argv, vcl::ScriptedDialogs::ErrorBox());
    vcl::LoadFormatSettingsFromSystem();
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
    vcl::SavePicture(Ground(qRgb(60, 160, 40), 8), path("grass.bmp"));
    vcl::SavePicture(Ground(qRgb(220, 190, 120), 5), path("sand.tga"));
    // Saved through Qt as an 8-bit indexed BMP rather than through SavePicture.
    Mask().save(QString::fromStdString(path("mask.bmp")), "BMP");

    vcl::ScriptedDialogs dialogs;
    // File dialogs receive these three paths in this order, each confirmed; a fourth would find
    // the queue empty and be refused.
    for (const char* name : {"grass.bmp", "sand.tga", "mask.bmp"})
        dialogs.FileAnswers.push_back({true, path(name)});
    auto* form1 = new fesk::TForm1(dialogs);
    form1->Form2 = new fesk::TForm2(dialogs, form1);
    form1->show();
    // Runs once the event loop has started, after the window is shown.
    QTimer::singleShot(0, form1, [form1] {
        form1->Button1->click();
        form1->Button2->click();
        form1->Button3->click();
        // The source size matches the 64-pixel pictures before the run button is clicked.
        form1->SourceSize->setText("64");
        form1->Button4->click();
    });
    const int code = app.exec();
    // The form is deleted before the scope's end destroys the dialogs double and the temporary
    // folder with its pictures.
    delete form1;
    return code;
}
