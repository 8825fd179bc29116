// The design's texts fit their places in the font the window uses.
#include <gtest/gtest.h>
#include "placement/forms/Unit1.h"
#include "tests/support/LayoutChecks.h"

TEST(PlacementLayout, DesignTextsFitTheirPlaces) {
    zetmor::TForm1 form;
    form.show();
    layoutchecks::ExpectDesignTextsFit(form, {
        {"Label1", "Kategoria:"}, {"Label2", "X Od:"}, {"Label3", "do:"},
        {"Label4", "Y Od:"},      {"Label5", "do:"},   {"Label6", "Ilosc:"},
        {"Label7", "Dodatkowe parametry:"},            {"Button1", "Generuj!"},
    });
}
