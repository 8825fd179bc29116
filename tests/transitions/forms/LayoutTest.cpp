// The design's texts fit their places in the font the window uses.
#include <gtest/gtest.h>
#include "FormFixture.h"
#include "tests/support/LayoutChecks.h"

using FeskLayout = FeskForms;

TEST_F(FeskLayout, DesignTextsFitTheirPlaces) {
    layoutchecks::ExpectDesignTextsFit(
        *form1, {
                    {"Label1", "Rozmiar boku pojedynczego obrazu:"},
                    {"Label2", "sekund pozostało do końca."},
                    {"RemainingTimeLbl", "---"},
                    // The longest estimate in fixed-point form: six digits, one of them a decimal.
                    {"RemainingTimeLbl", "99999,9"},
                    {"Button1", "Wybierz"},
                    {"Button2", "Wybierz"},
                    {"Button3", "Wybierz efekt przejscia"},
                    {"Button4", "Generuj."},
                    {"Button5", "Pokaz wyjscie"},
                });
}
