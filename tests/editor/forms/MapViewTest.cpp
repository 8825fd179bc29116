// The redraw inside its wait state, the refresh commands, relief loading, box fitting.
#include <QCoreApplication>
#include <QDir>
#include "editor/core/model/EditorState.h"
#include <QSplitter>
#include <QWindow>
#include "MainFrmFixture.h"
#include "editor/core/view/MapScene.h"
#include "platform/Picture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WholeMapBitmap.h"

using namespace orvan;

using MapViewTest = MainFrmTest;

TEST_F(MapViewTest, RefreshDrawsTheReliefAndEndsTheWait) {
    TCObject stray; // a stale selection of an emptied document
    editor.Document.Select(&stray);
    const int before = MapsDrawn();
    frm->RefreshBtnClick(nullptr);
    EXPECT_EQ(MapsDrawn() - before, 1);
    // The box is the whole map; the bitmap holds the part of it in view, the relief.
    EXPECT_EQ(frm->DrawBox->size(), QSize(800, 800));
    EXPECT_EQ(frm->DrawBox->MapSize(), QSize(800, 800));
    const QImage& bmp = frm->DrawBox->Bitmap();
    EXPECT_EQ(QRect(frm->DrawBox->PartOrigin(), bmp.size()), frm->DrawBox->InView());
    EXPECT_EQ(bmp.pixel(100, 100), qRgb(20, 140, 60));
    EXPECT_EQ(Panel(1), "1,00 px/m");
    EXPECT_EQ(Panel(2), "Zaznaczony objekt:");
    EXPECT_EQ(Panel(3), "---");
    EXPECT_EQ(editor.Document.Selected(), nullptr);
    EXPECT_FALSE(frm->PropertiesPanel->isEnabled());
    frm->Odswie1->trigger();
    EXPECT_EQ(MapsDrawn() - before, 2);
}

TEST_F(MapViewTest, RedrawShowsTheSelectionAfterwards) {
    editor.Document.Select(Place(tank, 10, 10, 0.5f));
    frm->UpdateMap();
    EXPECT_TRUE(frm->PropertiesPanel->isEnabled());
    EXPECT_EQ(Panel(3), "Czołg");
    const QPoint c = WorldToScreen(editor.View, editor.Document.Selected()->Pos);
    EXPECT_EQ(Shown(c - QPoint(3, 0)), qRgb(0, 0, 255));
    EXPECT_EQ(Shown(c - QPoint(2, 0)), qRgb(255, 255, 255));
}

TEST_F(MapViewTest, ScaleAtOrBelowZeroOrAHugeBoxIsReportedAndTheWaitStays) {
    // The track stands where the scale's feedback leaves it, so nothing snaps.
    const struct {
        double scale;
        int track;
    } cases[] = {{0.0, 1}, {-2.0, 1}, {1e7, 2000}};
    for (const auto& c : cases) {
        frm->ZoomTrack->blockSignals(true);
        frm->ZoomTrack->setValue(c.track);
        frm->ZoomTrack->blockSignals(false);
        editor.View.Scale = c.scale;
        const size_t boxes = ErrorBoxes();
        frm->UpdateMap();
        EXPECT_EQ(ErrorBoxes(), boxes + 1) << c.scale;
        EXPECT_EQ(Panel(2), "Proszę zaczekaj...") << c.scale;
        EXPECT_EQ(Panel(3), "Odświeżanie mapy") << c.scale;
        EXPECT_NE(LogText().find("Event: n/a, Action: Updating map"), std::string::npos);
    }
    editor.View.Scale = 1.0;
    frm->UpdateMap();
    EXPECT_EQ(Panel(2), "Zaznaczony objekt:");
}

TEST_F(MapViewTest, ReliefDialogResetsTheWorkingDirectory) {
    testfiles::TempDir tmp;
    const std::string bmpName = tmp.Path("r.bmp");
    const QString folder = QString::fromStdString(tmp.Path());
    QImage pic(3, 2, QImage::Format_RGB32);
    pic.fill(qRgb(200, 10, 10));
    pic.save(QString::fromStdString(bmpName), "BMP");
    const QString host = QDir::currentPath();

    dialogs.FileAnswers.push_back({false, ""});
    QDir::setCurrent(folder);
    frm->Zaadujrelief1Click(nullptr);
    EXPECT_EQ(dialogs.Calls.back().Options.Filter, "Pliki rzeźby terenu (bmp)|*.bmp");
    EXPECT_NE(QDir::currentPath(), folder);
    EXPECT_EQ(editor.Document.ReliefPath(), "");
    EXPECT_EQ(editor.Document.Relief().size(), QSize(161, 161));

    dialogs.FileAnswers.push_back({true, bmpName});
    QDir::setCurrent(folder);
    const int before = MapsDrawn();
    frm->Zaadujrelief1Click(nullptr);
    EXPECT_EQ(editor.Document.ReliefPath(), bmpName);
    EXPECT_EQ(editor.Document.Relief().size(), QSize(3, 2));
    EXPECT_EQ(MapsDrawn(), before); // shown from the next redraw on
    EXPECT_NE(QDir::currentPath(), folder);

    // Not a bitmap: the name is taken, the picture kept, and the directory set back all
    // the same, since every later ./data read needs it.
    const std::string bad = tmp.Path("bad.bmp");
    QFile f(QString::fromStdString(bad));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture");
    f.close();
    dialogs.FileAnswers.push_back({true, bad});
    QDir::setCurrent(folder);
    EXPECT_ANY_THROW(frm->Zaadujrelief1Click(nullptr));
    EXPECT_EQ(editor.Document.ReliefPath(), bad);
    EXPECT_EQ(editor.Document.Relief().size(), QSize(3, 2));
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir::setCurrent(host);
}

TEST_F(MapViewTest, ScrollerResizeMakesTheBoxASquareAndShowsTheBitmapScaledDown) {
    frm->UpdateMap();
    frm->Scroller->setFrameShape(QFrame::NoFrame);
    frm->Scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frm->Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frm->Scroller->setMinimumSize(0, 0);
    frm->Scroller->setMaximumSize(357, 414);
    frm->Scroller->resize(357, 414);
    frm->ScrollerResize(frm->Scroller);
    const QSize client = frm->Scroller->viewport()->size();
    const int side = std::min(client.width(), client.height());
    EXPECT_EQ(frm->DrawBox->size(), QSize(side, side));
    EXPECT_EQ(frm->DrawBox->MapSize(), QSize(800, 800));
    EXPECT_EQ(frm->DrawBox->TargetRect(), QRect(0, 0, side, side));
}

// The box follows the client area of the scroll box after every real change of its size:
// the window resized both ways and either splitter beside the scroll box dragged.
TEST_F(MapViewTest, TheBoxFollowsTheClientAreaOnEveryResizeAndSplitterDrag) {
    QWindow* win = frm->windowHandle();
    ASSERT_TRUE(win);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    frm->UpdateMap(); // an 800 by 800 box, larger than the scroll box
    auto expectSquareOfTheClient = [&](const char* what) {
        SCOPED_TRACE(what);
        const QSize client = frm->Scroller->viewport()->size();
        const int side = std::min(client.width(), client.height());
        EXPECT_EQ(frm->DrawBox->size(), QSize(side, side));
        // The square fits, so the scroll box shows no scroll bar and its client is whole.
        EXPECT_FALSE(frm->Scroller->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(frm->Scroller->verticalScrollBar()->isVisible());
        EXPECT_EQ(client, frm->Scroller->contentsRect().size());
    };
    frm->resize(1270, 1010);
    QApplication::processEvents();
    EXPECT_GT(frm->DrawBox->width(), 800);
    expectSquareOfTheClient("grown");
    frm->UpdateMap();
    frm->resize(696, 516);
    QApplication::processEvents();
    expectSquareOfTheClient("shrunk back");

    // A drag of a splitter's handle with the mouse, in the window's own pixels.
    auto drag = [&](QSplitter* splitter, int dx) {
        QWidget* handle = splitter->handle(1);
        const QPoint from = handle->mapTo(frm, handle->rect().center());
        QTest::mousePress(win, Qt::LeftButton, {}, from);
        QTest::mouseMove(win, from + QPoint(dx / 2, 0));
        QTest::mouseMove(win, from + QPoint(dx, 0));
        QTest::mouseRelease(win, Qt::LeftButton, {}, from + QPoint(dx, 0));
        QApplication::processEvents();
    };
    const struct {
        QSplitter* splitter;
        int dx;
        const char* what;
    } drags[] = {{frm->Splitter1, 90, "left panel wider"},
                 {frm->Splitter1, -120, "left panel narrower"},
                 {frm->Splitter2, -60, "properties wider"},
                 {frm->Splitter2, 80, "properties narrower"}};
    for (const auto& d : drags) {
        frm->UpdateMap();
        QApplication::processEvents();
        // The scroll bars that the redrawn box brings are no resize of the scroll box.
        ASSERT_EQ(frm->DrawBox->size(), QSize(800, 800)) << d.what;
        const int before = frm->Scroller->viewport()->width();
        drag(d.splitter, d.dx);
        ASSERT_NE(frm->Scroller->viewport()->width(), before) << d.what;
        expectSquareOfTheClient(d.what);
    }
}

// The box holds only the part in view. Scrolled anywhere, and shrunk to a square by a
// resize of the scroll box, it shows pixel for pixel what the one bitmap of the whole
// map shows (shrunk, the bitmap's pixel under each shown pixel's centre).
TEST_F(MapViewTest, ScrolledOrShrunkTheBoxShowsWhatTheWholeBitmapShows) {
    QImage relief(161, 161, QImage::Format_RGB32);
    for (int y = 0; y < 161; ++y)
        for (int x = 0; x < 161; ++x) relief.setPixel(x, y, qRgb(x, y, 99));
    editor.Document.SetRelief(relief);
    for (int i = 0; i < 300; ++i)
        Place(i % 2 ? tank : house, float(i * 37 % 820) - 410, float(i * 53 % 830) - 415,
              float(i % 20) / 10);
    editor.Document.Select(editor.Document.Objects()[150].get());
    editor.View.Scale = 1.25;
    frm->ZoomTrack->setValue(125); // a 1000 px box, drawn
    QApplication::processEvents();
    ASSERT_EQ(frm->DrawBox->size(), QSize(1000, 1000));
    QImage whole(1000, 1000, QImage::Format_RGB32);
    DrawBackground(editor.View, whole, &relief);
    DrawObjects(editor.View, whole, editor.Document.Objects(), editor.Document.Selected());

    QScrollBar* h = frm->Scroller->horizontalScrollBar();
    QScrollBar* v = frm->Scroller->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    for (const double f : {0.0, 0.37, 1.0}) {
        h->setValue(int(h->maximum() * f));
        v->setValue(int(v->maximum() * (1 - f)));
        QApplication::processEvents();
        const QRect inView = frm->DrawBox->InView();
        const QImage shown =
            frm->DrawBox->grab(inView).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown, whole.copy(inView)) << f;
    }

    frm->Scroller->setMaximumSize(357, 414); // the scroll box shrinks: a square box
    QApplication::processEvents();
    const QRect target = frm->DrawBox->TargetRect();
    ASSERT_EQ(target.size(), frm->DrawBox->size());
    ASSERT_LT(target.width(), 1000);
    const QImage shown = frm->DrawBox->grab(target).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), whole.pixel(SampledPixel(x, target.width(), 1000),
                                                     SampledPixel(y, target.height(), 1000)))
                << x << "," << y;
}
