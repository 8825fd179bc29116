// Sarnoth: the ground material instruction generator.
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"
#include "materials/forms/Unit1.h"

// Translations are loaded once the application object exists; then the form is shown and the event
// loop runs until exit.
int main(int argc, char** argv) {
    vcl::TApplication app(argc, argv, vcl::QtDialogs());
    vcl::LoadQtTranslation();
    sarnoth::TForm1 form;
    form.show();
    return app.exec();
}
