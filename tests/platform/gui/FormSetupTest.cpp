// Form set-up: the designed outer size less the classic frame is the client area, and
// a caption outside ASCII survives.
#include <gtest/gtest.h>
#include <QWidget>
#include "platform/gui/FormSetup.h"
#include "platform/gui/Fonts.h"

TEST(FormSetup, ClientAreaFromTheOuterSizeAndTheDesignedFace) {
    QWidget form;
    vcl::SetUpForm(&form, "Form1", "Wyjście", 196, 122, 569, 436);
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Wyjście"));
    EXPECT_EQ(form.pos(), QPoint(196, 122));
    EXPECT_EQ(form.size(), QSize(561, 409));
    EXPECT_EQ(form.font().pointSize(), 8);
    EXPECT_EQ(form.font().family(), vcl::UiFont().family());
}
