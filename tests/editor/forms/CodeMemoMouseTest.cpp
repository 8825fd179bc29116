// The output window's memo under the mouse: clicks on the drawn characters, drags,
// Shift+click, double clicks and the wheel.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include "editor/forms/CodeMemo.h"
#include "editor/forms/OutputForm.h"
#include "tests/support/MemoPos.h"

using namespace orvan;

namespace {

class CodeMemoMouse : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(640, 240);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        memo->setFocus();
    }
    // The text, and where it starts: the caret's place before any move.
    void Set(const QString& text) {
        memo->setPlainText(text);
        start = memo->CaretRect();
    }
    // The viewport's point in the middle of the line's height at the text position.
    QPoint At(TMemoPos p) const {
        const int x = start.x() + static_cast<int>(std::lround(memo->Text().XOf(p)));
        return {x, start.y() + static_cast<int>(p.Line) * start.height() + start.height() / 2};
    }
    QWidget* View() const { return memo->viewport(); }
    void Wheel(QPoint delta, Qt::KeyboardModifiers keys) {
        const QPointF at(View()->rect().center());
        QWheelEvent e(at, View()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(View(), &e);
    }
    TOutputFrm form;
    TCodeMemo* memo = form.CodeMemo;
    QRect start;
};

// The glyphs stand where the memo's widths say: a click on the left part of the last
// drawn character puts the caret before it, on its right part after it, after a line
// of Polish letters and signs.
TEST_F(CodeMemoMouse, AClickOnADrawnCharacterPlacesTheCaretBeforeOrAfterIt) {
    const QString prefix = QString::fromUtf8("Zażółć gęślą jaźń, CreateObject pos=12.50;-3.00 ");
    for (const char* last : {"W", "M", "m"}) {
        SCOPED_TRACE(last);
        memo->setPlainText(prefix + last);
        memo->clearFocus(); // no caret in the picture
        const QRect band = memo->CaretRect();
        const QImage shot = View()->grab().toImage();
        const QRgb base = memo->palette().color(QPalette::Base).rgb();
        const auto inked = [&](int x) {
            for (int y = band.top(); y <= band.bottom(); ++y)
                if (shot.pixel(x, y) != base) return true;
            return false;
        };
        int right = View()->width() - 1;
        while (right > 0 && !inked(right)) --right;
        int left = right;
        while (left > 0 && inked(left - 1)) --left;
        ASSERT_GT(right - left, 3);
        memo->setFocus();
        const qsizetype before = prefix.size();
        QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(left + 1, band.center().y()));
        EXPECT_EQ(memo->Text().Caret(), (TMemoPos{0, before}));
        EXPECT_NEAR(memo->CaretRect().x(), left, 1);
        QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(right - 1, band.center().y()));
        EXPECT_EQ(memo->Text().Caret(), (TMemoPos{0, before + 1}));
        EXPECT_NEAR(memo->CaretRect().x(), right + 1, 2);
        QTest::qWait(20); // the next click is no double click
    }
}

TEST_F(CodeMemoMouse, ClicksDragsAndDoubleClicksSelect) {
    Set("CreateObject pos=1.00;2.00\nsecond line\nthird");
    QTest::mouseClick(View(), Qt::LeftButton, {}, At({0, 3}));
    EXPECT_EQ(memo->Text().Caret(), (TMemoPos{0, 3}));
    EXPECT_FALSE(memo->Text().HasSelection());

    QTest::mousePress(View(), Qt::LeftButton, {}, At({0, 3}));
    QTest::mouseMove(View(), At({1, 6}));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At({1, 6}));
    EXPECT_EQ(memo->Text().SelectedText(), "ateObject pos=1.00;2.00\nsecond");

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, At({2, 2}));
    EXPECT_EQ(memo->Text().Anchor(), (TMemoPos{0, 3}));
    EXPECT_EQ(memo->Text().Caret(), (TMemoPos{2, 2}));

    const struct {
        QPoint at;
        const char* word;
    } words[] = {
        {At({0, 5}), "CreateObject"}, {At({0, 16}) + QPoint(1, 0), "="}, {At({1, 9}), "line"}};
    for (const auto& w : words) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseDClick(View(), Qt::LeftButton, {}, w.at);
        EXPECT_EQ(memo->Text().SelectedText(), w.word);
    }
}

// Dragged past the bottom edge, the view scrolls on and the selection follows it.
TEST_F(CodeMemoMouse, DragPastTheEdgeScrolls) {
    QString text;
    for (int i = 0; i < 100; ++i) text += QStringLiteral("line %1\n").arg(i);
    Set(text);
    QTest::mousePress(View(), Qt::LeftButton, {}, At({0, 2}));
    QTest::mouseMove(View(), QPoint(20, View()->height() + 10));
    QTest::qWait(400);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(20, View()->height() + 10));
    const int scrolled = memo->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 2);
    EXPECT_GE(memo->Text().Caret().Line, scrolled + memo->verticalScrollBar()->pageStep() - 1);
    EXPECT_EQ(memo->Text().Anchor(), (TMemoPos{0, 2}));
    QTest::qWait(200); // released: no more scrolling
    EXPECT_EQ(memo->verticalScrollBar()->value(), scrolled);
}

// Three lines a notch down and up; across with Alt held or a sideways wheel.
TEST_F(CodeMemoMouse, WheelScrolls) {
    QString text;
    for (int i = 0; i < 100; ++i) text += QString(200, u'x') + "\n";
    memo->setPlainText(text);
    QScrollBar* v = memo->verticalScrollBar();
    QScrollBar* h = memo->horizontalScrollBar();
    const struct {
        QPoint delta;
        Qt::KeyboardModifiers keys;
        int down, across;
    } cases[] = {
        {{0, -120}, {}, 3, 0},
        {{0, -240}, {}, 9, 0},
        {{0, 120}, {}, 6, 0},
        {{0, -60}, {}, 6, 0},
        {{0, -60}, {}, 9, 0}, // half notches add up
        {{0, -120}, Qt::AltModifier, 9, 60},
        {{-120, 0}, Qt::AltModifier, 9, 120},
        {{-120, 0}, {}, 9, 180},
        {{120, 0}, {}, 9, 120},
    };
    for (const auto& c : cases) {
        Wheel(c.delta, c.keys);
        EXPECT_EQ(v->value(), c.down) << c.delta.x() << "," << c.delta.y();
        EXPECT_EQ(h->value(), c.across) << c.delta.x() << "," << c.delta.y();
    }
    EXPECT_EQ(memo->Text().Caret(), TMemoPos{}); // the wheel leaves the caret
}

// A right click opens the editing menu; the view keeps the widget's font and an I-beam.
TEST_F(CodeMemoMouse, RightClickOpensTheMenu) {
    Set("abc");
    // Through the window, as the window system delivers it: Qt makes the menu event.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, View()->mapTo(&form, At({0, 1})));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->findChild<QAction*>("select-all"));
    menu->close();
    EXPECT_EQ(View()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(memo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(View()->backgroundRole(), QPalette::Base);
}

} // namespace
