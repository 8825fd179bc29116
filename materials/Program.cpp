// Sarnoth: the ground material instruction generator.
#include "platform/gui/Application.h"
#include "materials/forms/Unit1.h"

int main(int argc, char** argv) {
    vcl::TApplication app(argc, argv);
    sarnoth::TForm1 form;
    form.show();
    return app.exec();
}
