// The design's texts fit their places in the font the window uses.
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QPlainTextEdit>
#include "placement/forms/Unit1.h"
#include "tests/support/LayoutChecks.h"

TEST(PlacementLayout, DesignTextsFitTheirPlaces) {
    zetmor::TForm1 form;
    form.show();
    // The memo's "Courier New" as its metric twin, at the designed size.
    EXPECT_EQ(QFontInfo(form.CodeMemo->font()).family(), "Liberation Mono");
    EXPECT_EQ(form.CodeMemo->font().pixelSize(), 11);
    layoutchecks::ExpectDesignTextsFit(form, {
                                                 {"Label1", "Kategoria:"},
                                                 {"Label2", "X Od:"},
                                                 {"Label3", "do:"},
                                                 {"Label4", "Y Od:"},
                                                 {"Label5", "do:"},
                                                 {"Label6", "Ilosc:"},
                                                 {"Label7", "Dodatkowe parametry:"},
                                                 {"Button1", "Generuj!"},
                                             });
}
