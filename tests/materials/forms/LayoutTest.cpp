// The design's texts fit their places in the font the window uses.
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QPlainTextEdit>
#include "materials/forms/Unit1.h"
#include "tests/support/LayoutChecks.h"

TEST(MaterialsLayout, DesignTextsFitTheirPlaces) {
    sarnoth::TForm1 form;
    form.show();
    // The memo's "Courier New" as its metric twin, at the designed size.
    EXPECT_EQ(QFontInfo(form.CodeMemo->font()).family(), "Liberation Mono");
    EXPECT_EQ(form.CodeMemo->font().pointSize(), 8);
    layoutchecks::ExpectDesignTextsFit(form, {
                                                 {"Label1", "Plik:"},
                                                 {"Label2", "ID:"},
                                                 {"Label3", "Real ID:"},
                                                 {"Label4", "Twardosc:"},
                                                 {"Label5", "Przejsciowa:"},
                                                 {"Button1", "Wygeneruj kod"},
                                                 {"Button2", "Kopiuj do schowka"},
                                             });
}
