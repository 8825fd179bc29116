// Zetmor: the random object placement generator.
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"
#include "placement/forms/Unit1.h"

int main(int argc, char** argv) {
    // The application is built before the form because Qt needs one before any widget; exec's
    // result becomes the exit code.
    vcl::TApplication app(argc, argv, vcl::QtDialogs());
    vcl::LoadQtTranslation();
    zetmor::TForm1 form;
    form.show();
    return app.exec();
}
