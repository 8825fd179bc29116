/*
 * Tests of the main window and the output tool window that the fixture builds. They check each
 * control's geometry, texts and settings, the open and save dialogs' options, and that a failed
 * picture load leaves the previous picture in place. They also check the Tab order, both as the
 * focus chain and as real key presses. Buttons are driven with QTest clicks. Dialog behaviour is
 * checked through the fixture's `dialogs` record: `FileAnswers` queues what the next file dialog
 * returns, and `Calls` lists each dialog shown, with its kind, options and text.
 */
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include "FormFixture.h"
#include "tests/support/TabWalk.h"

TEST_F(FeskForms, MainWindowControls) {
    EXPECT_EQ(form1->windowTitle(), "Blendavor dla Vorbane");
    EXPECT_EQ(form1->pos(), QPoint(196, 122));
    // One row per control: its object name, its expected geometry relative to the window, and its
    // expected text, where null means only the geometry is checked.
    const struct {
        const char* name;
        QRect place;
        const char* text;
    } controls[] = {
        {"Source1", {8, 24, 129, 129}, nullptr},
        {"Button1", {144, 24, 75, 25}, "Wybierz"},
        {"Source2", {8, 168, 129, 129}, nullptr},
        {"Button2", {144, 168, 75, 25}, "Wybierz"},
        {"EffectImg", {248, 8, 305, 305}, nullptr},
        {"Button3", {248, 320, 137, 25}, "Wybierz efekt przejscia"},
        {"ProgressBar", {8, 320, 233, 16}, nullptr},
        {"RemainingTimeLbl", {8, 344, 73, 13}, "---"},
        {"Label1", {408, 320, 129, 33}, "Rozmiar boku pojedynczego obrazu:"},
        {"SourceSize", {416, 360, 121, 21}, "128"},
        {"Button4", {56, 368, 145, 33}, "Generuj."},
        {"Button5", {208, 376, 177, 25}, "Pokaz wyjscie"},
    };
    for (const auto& c : controls) {
        // Controls are found by object name, so each name in the table must match a widget's
        // objectName exactly, or the ASSERT stops the test there.
        auto* w = form1->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.place) << c.name;
        if (!c.text) continue;
        QString text;
        // The casts are tried in turn, and only the matching one sets the text; a widget of none
        // of these three types leaves the text empty, so the comparison below fails for it.
        if (auto* b = qobject_cast<QPushButton*>(w)) text = b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
    }
    EXPECT_EQ(form1->Label2->text().toStdString(), "sekund pozostało do końca.");
    EXPECT_EQ(form1->Label2->pos(), QPoint(96, 344));
    EXPECT_TRUE(form1->RemainingTimeLbl->alignment() & Qt::AlignRight);
    EXPECT_TRUE(form1->Label1->wordWrap());
    EXPECT_EQ(form1->ProgressBar->minimum(), 0);
    EXPECT_EQ(form1->ProgressBar->maximum(), 511);
    EXPECT_TRUE(form1->EffectImg->Stretch);
    EXPECT_FALSE(form1->Source1->Stretch);
    // The three open dialogs of the main window must all carry the same filter string, with the
    // first filter entry selected.
    for (const auto* d : {&form1->Image1Open, &form1->Image2Open, &form1->EffectOpen}) {
        EXPECT_EQ(d->Filter,
                  "Obsługiwane (BMP, TGA, JPG, PNG)|*.bmp;*.tga;*.jpg;*.png|Wszystkie pliki|*.*");
        EXPECT_EQ(d->FilterIndex, 1);
        EXPECT_EQ(d->Title, "");
        EXPECT_FALSE(d->MustExist); // the platform's default options
    }
    EXPECT_EQ(form1->font().pointSize(), 8);
    // Tab order 0 to 4, then the edit.
    QWidget* w = form1->Button1;
    // The focus chain also holds labels and images; the inner loop skips every widget without Tab
    // focus, so each step must land exactly on the next expected control.
    for (QWidget* next :
         {(QWidget*)form1->Button2, (QWidget*)form1->Button3, (QWidget*)form1->Button4,
          (QWidget*)form1->Button5, (QWidget*)form1->SourceSize}) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, next);
    }
}

TEST_F(FeskForms, OutputWindowAndItsSaveDialog) {
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(form2->windowTitle(), "Wyjscie");
    EXPECT_TRUE(form2->windowFlags() & Qt::Tool);
    EXPECT_EQ(form2->pos(), QPoint(201, 116));
    EXPECT_EQ(form2->objectName(), "Form2");
    EXPECT_EQ(form2->size(), QSize(512, 512)); // the 520 by 539 tool window less the frame
    EXPECT_EQ(form2->font().pointSize(), 8);
    EXPECT_EQ(form2->ScrollBox1->objectName(), "ScrollBox1");
    EXPECT_EQ(form2->ScrollBox1->widget(), form2->DestImg);
    EXPECT_EQ(form2->DestImg->objectName(), "DestImg");
    EXPECT_EQ(form2->DestImg->size(), QSize(57, 57));
    EXPECT_EQ(form2->DestImg->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form2->DestImg->toolTip(), "Dwukrotnie kliknij aby zapisac.");
    EXPECT_EQ(form2->ImgSave.Title, "Zapisz wyjscie...");
    EXPECT_EQ(form2->ImgSave.Filter,
              "TGA (coś cię wtedy wali)|*.tga|BMP|*.bmp|Wszystkie pliki|*.*");
    EXPECT_EQ(form2->ImgSave.FilterIndex, 2);
    EXPECT_EQ(form2->ImgSave.DefaultExt, "bmp");
    EXPECT_FALSE(form2->ImgSave.ConfirmOverwrite);
    // Button5 is the one that shows the output window; closing the output window afterwards hides
    // only that window.
    QTest::mouseClick(form1->Button5, Qt::LeftButton);
    EXPECT_TRUE(form2->isVisible());
    form2->close();
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(FeskForms, LoadingKeepsThePreviousPictureOnFailure) {
    // The picture starts as a copy of `red` and is then filled red, so pixel (0, 0) being pure red
    // marks that this picture is still the one loaded.
    const QImage red(10, 10, QImage::Format_RGB32);
    QImage picture = red;
    picture.fill(Qt::red);
    Load(form1->Button1, picture, "g.png");
    ASSERT_EQ(form1->Source1->Picture().pixel(0, 0), qRgb(255, 0, 0));
    // The last recorded dialog must have used Image1Open's options, which ties Button1 to that
    // dialog.
    EXPECT_EQ(dialogs.Calls.back().Options.Filter, form1->Image1Open.Filter);

    // Each row gives the path the fake dialog returns and the exact text the error box must show
    // for it: an unknown extension, and a file that does not exist.
    const struct {
        std::string name;
        std::string message;
    } failures[] = {
        {Path("x.xyz"), "Unknown picture file extension (.xyz)"},
        {Path("none.bmp"),
         "Cannot open file \"" + Path("none.bmp") + "\". No such file or directory."},
    };
    for (const auto& f : failures) {
        // Queues an accepted answer with this path, which the next file dialog opened by Button1
        // receives.
        dialogs.FileAnswers.push_back({true, f.name});
        QTest::mouseClick(form1->Button1,
                          Qt::LeftButton); // through the event loop's guard: the standard error box
        // The last dialog shown must be the error message; after it, Source1 must still hold the
        // red picture from before.
        ASSERT_EQ(dialogs.Calls.back().Kind, "message");
        EXPECT_EQ(dialogs.Calls.back().Text, f.message);
        EXPECT_EQ(form1->Source1->Picture().pixel(0, 0), qRgb(255, 0, 0));
    }
    QTest::mouseClick(form1->Button2, Qt::LeftButton); // cancelled: nothing loads
    EXPECT_TRUE(form1->Source2->Picture().isNull());
    // Button3 loads into EffectImg, so a successful load there leaves a non-null picture.
    Load(form1->Button3, picture, "m.bmp");
    EXPECT_FALSE(form1->EffectImg->Picture().isNull());
}

TEST_F(FeskForms, TabAndShiftTabFollowTheDesign) {
    // Activation must succeed first; otherwise the simulated key presses would not reach the
    // window.
    ASSERT_TRUE(tabwalk::Activate(form1.get()));
    const std::vector<QString> ring = {"Button1", "Button2", "Button3",
                                       "Button4", "Button5", "SourceSize"};
    // Six presses from Button1 go once round the ring of six controls, forward with Tab and
    // backward with Shift+Tab.
    EXPECT_EQ(tabwalk::Walk(form1.get(), form1->Button1, 6, false), tabwalk::Forward(ring));
    EXPECT_EQ(tabwalk::Walk(form1.get(), form1->Button1, 6, true), tabwalk::Backward(ring));
    // The output window has no control that Tab stops at.
    ASSERT_TRUE(tabwalk::Activate(form2));
    // Both one Tab and one Shift+Tab are pressed; after each, the focused widget must lie outside
    // the output window, and its name is printed on failure.
    for (bool backwards : {false, true}) {
        tabwalk::Press(form2, backwards);
        EXPECT_FALSE(form2->isAncestorOf(QApplication::focusWidget()))
            << tabwalk::FocusName().toStdString();
    }
}
