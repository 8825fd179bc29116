// The picture box draws what it holds: a scaled picture drawn into after it was shown is
// drawn anew, and a picture at its own size shows exactly its pixels.
#include <gtest/gtest.h>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include "platform/gui/PictureBox.h"

namespace {

// grab renders the widget as it would be painted; alpha is forced to opaque so the result compares
// equal to qRgb values.
QRgb Shown(vcl::TPictureBox& box, int x, int y) {
    return box.grab().toImage().pixel(x, y) | 0xFF000000u;
}

// 20x20 is stretched to 40x30 or shrunk to 10x10, and the ASSERT makes sure it really is scaled.
// Painting into Bitmap and calling update must show blue, so a scaled copy kept from the earlier
// paint may not be reused. Replacing the image and calling PictureChanged must show green.
TEST(PictureBox, ScaledPictureShowsWhatWasDrawnIntoIt) {
    const struct {
        const char* name;
        bool stretch, proportional;
        QSize box;
    } cases[] = {
        {"stretched", true, false, {40, 30}},
        {"shrunk to fit", false, true, {10, 10}},
    };
    for (const auto& c : cases) {
        vcl::TPictureBox box;
        box.Stretch = c.stretch;
        box.Proportional = c.proportional;
        box.resize(c.box);
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        box.SetPicture(red);
        ASSERT_NE(box.TargetRect().size(), red.size()) << c.name;
        EXPECT_EQ(Shown(box, 2, 2), qRgb(255, 0, 0)) << c.name;
        QPainter(&box.Bitmap()).fillRect(0, 0, 20, 20, qRgb(0, 0, 255));
        box.update();
        EXPECT_EQ(Shown(box, 2, 2), qRgb(0, 0, 255)) << c.name;
        box.Bitmap() = QImage(20, 20, QImage::Format_RGB32);
        box.Bitmap().fill(qRgb(0, 255, 0));
        box.PictureChanged();
        EXPECT_EQ(Shown(box, 2, 2), qRgb(0, 255, 0)) << c.name;
    }
}

// With AutoSize, an empty picture leaves the box at 57x57, and a 6x4 indexed picture sizes it to
// 6x4. Pixel (5,3) shows index 1's colour exactly, unscaled.
TEST(PictureBox, UnscaledPictureShowsItsPixelsAndSizesTheBox) {
    vcl::TPictureBox box;
    box.AutoSize = true;
    box.PictureChanged();
    EXPECT_EQ(box.size(), QSize(57, 57)); // empty
    QImage indexed(6, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(10, 200, 30)});
    indexed.fill(0);
    indexed.setPixel(5, 3, 1);
    box.Bitmap() = indexed;
    box.PictureChanged();
    EXPECT_EQ(box.size(), QSize(6, 4));
    EXPECT_EQ(Shown(box, 5, 3), qRgb(10, 200, 30));
    EXPECT_EQ(Shown(box, 0, 0), qRgb(0, 0, 0));
}

// The spy must count exactly one DblClick. OnMouseDown is checked with at least one press, since
// the double click may also bring plain presses.
TEST(PictureBox, DoubleClickReachesDblClickAndThePressCallback) {
    vcl::TPictureBox box;
    box.resize(20, 20);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    int presses = 0;
    box.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++presses; };
    QSignalSpy clicks(&box, &vcl::TPictureBox::DblClick);
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_GE(presses, 1);
}

} // namespace
