// Fesk: paints a 4 by 4 ground transition texture sheet.
#include "platform/FormatSettings.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"
#include "transitions/forms/Unit1.h"
#include "transitions/forms/Unit2.h"

int main(int argc, char** argv) {
    vcl::TApplication app(argc, argv, vcl::QtDialogs());
    vcl::LoadFormatSettingsFromSystem();
    vcl::LoadQtTranslation();
    auto* form1 = new fesk::TForm1(vcl::QtDialogs());
    form1->Form2 = new fesk::TForm2(vcl::QtDialogs(),
                                    form1); // hidden until shown; closes with the main window
    form1->show();
    const int code = app.exec();
    delete form1;
    return code;
}
