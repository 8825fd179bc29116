// The designs' faces map to installed faces with the same widths, found by the font
// database the tests run on; without them the default faces stand in.
#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include "platform/gui/Fonts.h"

namespace {

bool NoneInstalled(const QString&) { return false; }
bool AllInstalled(const QString&) { return true; }

TEST(Fonts, DesignedFacesMapToMetricCompatibleOnes) {
    const struct {
        const char* designed;
        const char* installed;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Tahoma", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vcl::MetricFamily(c.designed, AllInstalled), c.installed) << c.designed;
        EXPECT_EQ(vcl::MetricFamily(c.designed, NoneInstalled), "") << c.designed;
    }
}

// The scripts install the faces; the offscreen platform's database must find them.
TEST(Fonts, InstalledFacesAreTheOnesDrawn) {
    const QFont ui = vcl::UiFont();
    EXPECT_EQ(QFontInfo(ui).family(), "Liberation Sans");
    EXPECT_EQ(ui.pointSize(), 8);
    const QFont memo = vcl::DesignFontPixels("Courier New", 11);
    EXPECT_EQ(QFontInfo(memo).family(), "Liberation Mono");
    EXPECT_EQ(memo.pixelSize(), 11);
    EXPECT_EQ(vcl::DesignFont("Courier New", 8).pointSize(), 8);
}

TEST(Fonts, MissingFacesFallBackToTheDefaultOnes) {
    const QFont ui = vcl::DesignFont("MS Sans Serif", 8, NoneInstalled);
    EXPECT_EQ(ui.family(), QGuiApplication::font().family());
    EXPECT_EQ(ui.pointSize(), 8);
    const QFont fixed = vcl::DesignFontPixels("Courier New", 11, NoneInstalled);
    const QFontMetrics m(fixed);
    EXPECT_EQ(m.horizontalAdvance('i'), m.horizontalAdvance('W')); // still fixed pitch
    EXPECT_EQ(fixed.pixelSize(), 11);
}

} // namespace
