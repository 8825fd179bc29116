/*
 * Drives the two windows as a user would. LoadAll writes both grounds and an 8-bit mask to files
 * and loads each one through its button's scripted file dialog, SetSide types the side, and
 * Button4Click runs the sheet. The tests then read the progress bar, the remaining-time label, the
 * output picture in the second window, the errors a run raises, what is ignored while a run is
 * going, and the bytes a double-click saves.
 */
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include "FormFixture.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "../core/SheetTestSupport.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace sheettest;

namespace {

class FeskRun : public FeskForms {
protected:
    void LoadAll(int side) {
        // The first ground is three columns wider and one row taller than a cell, so only its
        // top-left square is used. The mask is four sides square and must stay Indexed8 once
        // loaded.
        Load(form1->Button1, Pattern(side + 3, side + 1), "g1.bmp");
        Load(form1->Button2, Pattern(side, side).mirrored(true, false), "g2.tga");
        Load(form1->Button3, IndexedMask(4 * side, 4 * side), "mask.bmp");
        ASSERT_EQ(form1->EffectImg->Picture().format(), QImage::Format_Indexed8);
    }
    void SetSide(const char* text) { form1->SourceSize->setText(text); }
};

} // namespace

TEST_F(FeskRun, ProgressAfterARun) {
    const struct {
        const char* side;
        int n, last;
    } cases[] = {{"128", 512, 504}, {" +5", 20, 16}};
    for (const auto& c : cases) {
        vcl::ScopedFormatSettings fs(',');
        LoadAll(c.n / 4);
        SetSide(c.side);
        form1->Button4Click();
        EXPECT_TRUE(form2->isVisible());
        EXPECT_EQ(form1->ProgressBar->maximum(), c.n);
        EXPECT_EQ(form1->ProgressBar->value(), c.last);
        const QString left = form1->RemainingTimeLbl->text();
        // The label holds exactly one digit after the comma set by the format settings.
        EXPECT_TRUE(left.contains(',') && left.indexOf(',') == left.size() - 2)
            << left.toStdString();
        EXPECT_EQ(form2->DestImg->size(), QSize(c.n, c.n));
        const QImage& out = form2->DestImg->Picture();
        ASSERT_EQ(out.size(), QSize(c.n, c.n));
        const int s = c.n / 4;
        // Checks the blue byte of the bottom-right pixel, which takes cell pixel (s - 1, s - 1)
        // from both grounds.
        const uint8_t e = form1->EffectImg->Picture().constScanLine(c.n - 1)[c.n - 1];
        EXPECT_EQ(out.constScanLine(c.n - 1)[3 * (c.n - 1)],
                  Expected(Channel(form1->Source1->Picture(), s - 1, s - 1, 0),
                           Channel(form1->Source2->Picture(), s - 1, s - 1, 0), e));
        EXPECT_FALSE(form1->Running());
    }
}

// What the window shows of the bar after a large run (its painted pixels, read from the
// window's backing store) is the bar at its final position, freshly drawn.
TEST_F(FeskRun, BarIsPaintedAtItsLastPositionAfterALargeRun) {
    // The window must be exposed so the grab below reads its painted pixels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    LoadAll(1024);
    SetSide("1024");
    QTest::mouseClick(form1->Button4, Qt::LeftButton);
    // 4088 is the last multiple of 8 below the 4096 rows.
    ASSERT_EQ(form1->ProgressBar->value(), 4088);
    QCoreApplication::processEvents();
    const QRect r(form1->ProgressBar->mapTo(form1.get(), QPoint(0, 0)), form1->ProgressBar->size());
    const QImage shown = form1->windowHandle()
                             ->screen()
                             ->grabWindow(form1->winId(), r.x(), r.y(), r.width(), r.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = form1->ProgressBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawn.size());
    // The filled part's length along the middle row: columns in the bar's highlight.
    auto filled = [](const QImage& bar, QRgb highlight) {
        int n = 0;
        for (int x = 0; x < bar.width(); ++x) {
            const QRgb p = bar.pixel(x, bar.height() / 2);
            // A column counts as filled when its three channel differences from the highlight sum
            // to less than 90.
            n += std::abs(qRed(p) - qRed(highlight)) + std::abs(qGreen(p) - qGreen(highlight)) +
                     std::abs(qBlue(p) - qBlue(highlight)) <
                 90;
        }
        return n;
    };
    const QRgb highlight = form1->ProgressBar->palette().color(QPalette::Highlight).rgb();
    const int expected = filled(drawn, highlight);
    // The freshly drawn bar is more than nine tenths filled, so a stale, partly painted bar would
    // show fewer filled columns.
    EXPECT_GT(expected, shown.width() * 9 / 10);
    EXPECT_EQ(filled(shown, highlight), expected);
}

TEST_F(FeskRun, ErrorsOfARun) {
    LoadAll(8);
    // "0" passes the side checks yet fails at the first scan line. "9" needs a 36 by 36 mask, four
    // times the side, while the loaded one is 32.
    const struct {
        const char* side;
        const char* message;
    } cases[] = {
        {"12a", "'12a' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"0", "Scan line index out of range"},
        {"9", "Maska musi mieć co najmniej 36 na 36 pikseli (ma 32 na 32)"},
        {"-4", "Rozmiar boku pojedynczego obrazu musi być liczbą od 1 do 5461 (podano -4)"},
    };
    for (const auto& c : cases) {
        form2->hide();
        SetSide(c.side);
        try {
            form1->Button4Click();
            ADD_FAILURE() << c.side;
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // The output window is shown again even when the click ends in an error, including a side
        // that is not a number.
        EXPECT_TRUE(form2->isVisible()) << c.side;
        EXPECT_FALSE(form1->Running());
    }
    // A mask with fewer rows than the sheet: the rows above it are mixed.
    Load(form1->Button3, IndexedMask(32, 20), "short.bmp");
    SetSide("8");
    // With side 8, the 32 by 20 mask runs out at row 20, after updates at rows 0, 8 and 16.
    EXPECT_THROW(form1->Button4Click(), vcl::EInvalidOperation);
    EXPECT_EQ(form1->ProgressBar->value(), 16);
}

TEST_F(FeskRun, NothingElseStartsDuringARunAndClosingEndsIt) {
    LoadAll(128);
    form1->Button4Click(); // a finished sheet the second run will not reach the end of
    const size_t callsBefore = dialogs.Calls.size();
    int progressAtClose = -1;
    // The timer fires inside the second run, whose event handling lets these calls in while it is
    // still going.
    QTimer::singleShot(0, form1.get(), [&] {
        progressAtClose = form1->ProgressBar->value();
        EXPECT_TRUE(form1->Running());
        form1->Button4Click();    // no second run
        form1->Button1Click();    // no dialog
        form2->DestImgDblClick(); // no save
        form1->close();           // ends the run at its next update
        EXPECT_TRUE(form1->isVisible());
    });
    // Resetting here means a value below 504 afterwards shows the second run ended early, rather
    // than leftover progress from the first run.
    form1->ProgressBar->setValue(0);
    form1->Button4Click();
    EXPECT_EQ(dialogs.Calls.size(), callsBefore);
    EXPECT_EQ(progressAtClose, 0);
    EXPECT_LT(form1->ProgressBar->value(), 504);
    EXPECT_FALSE(form1->Running());
    QCoreApplication::processEvents(); // the deferred close
    EXPECT_FALSE(form1->isVisible());
}

TEST_F(FeskRun, SavedFilesExactBytes) {
    QImage sheet(2, 2, QImage::Format_BGR888);
    sheet.setPixel(0, 0, qRgb(255, 0, 0));
    sheet.setPixel(1, 0, qRgb(0, 255, 0));
    sheet.setPixel(0, 1, qRgb(0, 0, 255));
    sheet.setPixel(1, 1, qRgb(10, 20, 30));
    form2->DestImg->Bitmap() = sheet;
    std::string bmp = "BM";
    auto add32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += char(v >> (8 * i));
    };
    auto add16 = [](std::string& s, uint32_t v) { s += char(v), s += char(v >> 8); };
    // The file size of 70 is the 54 header bytes plus 16 bytes of pixels: each row of two
    // three-byte pixels is 6 bytes padded to 8, and there are two rows.
    add32(bmp, 70), add32(bmp, 0), add32(bmp, 54), add32(bmp, 40), add32(bmp, 2), add32(bmp, 2);
    add16(bmp, 1), add16(bmp, 24), add32(bmp, 0), add32(bmp, 16), add32(bmp, 2835),
        add32(bmp, 2835);
    add32(bmp, 0), add32(bmp, 0);
    bmp += std::string(
        "\xFF\0\0\x1E\x14\x0A\0\0"
        "\0\0\xFF\0\xFF\0\0\0",
        16);
    // The TGA is 18 header bytes followed by 12 pixel bytes, three per pixel with no row padding.
    std::string tga("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x18\x20", 18);
    tga += std::string(
        "\0\0\xFF\0\xFF\0"
        "\xFF\0\0\x1E\x14\x0A",
        12);

    const struct {
        std::string answer, written, bytes;
    } cases[] = {
        {"a.bmp", "a.bmp", bmp},
        {"b.TGA", "b.TGA", tga},
        {"plain", "plain.bmp", bmp},
    };
    // An upper-case extension still picks TGA, and a name without an extension is written as a
    // BMP.
    for (const auto& c : cases) {
        dialogs.FileAnswers.push_back({true, Path(c.answer)});
        form2->DestImgDblClick();
        EXPECT_EQ(dialogs.Calls.back().Options.Title, "Zapisz wyjscie...");
        EXPECT_EQ(testfiles::ReadBytes(Path(c.written)), c.bytes) << c.answer;
    }
    // An unknown extension, a cancelled dialog and an empty output picture each write no file and
    // show no message.
    const size_t messages = dialogs.Count("message");
    dialogs.FileAnswers.push_back({true, Path("c.xyz")});
    form2->DestImgDblClick();
    dialogs.FileAnswers.push_back({false, Path("d.bmp")});
    form2->DestImgDblClick();
    form2->DestImg->Bitmap() = QImage(); // before any run
    dialogs.FileAnswers.push_back({true, Path("e.bmp")});
    form2->DestImgDblClick();
    for (const char* name : {"c.xyz", "d.bmp", "e.bmp"})
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(name)))) << name;
    EXPECT_EQ(dialogs.Count("message"), messages);
}
