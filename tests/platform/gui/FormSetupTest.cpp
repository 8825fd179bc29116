// Form set-up: the designed outer size less the classic frame is the client area, and
// a caption outside ASCII survives.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QScreen>
#include <QTest>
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

// The outer frame is centred on the work area once the window system knows the frame,
// whatever the frame's margins: the position is worked out from the frame Qt reports.
TEST(FormSetup, CentreOnDesktopCentresTheOuterFrame) {
    QWidget form;
    vcl::SetDesignedSize(&form, 696, 516);
    vcl::CentreOnDesktop(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    EXPECT_EQ(frame.center(), area.center())
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(form.size(), QSize(688, 489));
}
