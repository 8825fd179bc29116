// The wait state, the selection display and the properties panel's commands.
#include <QPushButton>
#include "MainFrmFixture.h"
#include "editor/core/model/EditorState.h"

using namespace orvan;

using PanelTest = MainFrmTest;

// With nothing selected after setup, the panel starts disabled.
TEST_F(PanelTest, PanelStartsDisabled) { EXPECT_FALSE(frm->PropertiesPanel->isEnabled()); }

TEST_F(PanelTest, WaitStateTexts) {
    // Panel 2 gets a fixed waiting text and panel 3 the given text, raised. The bar takes the
    // colour, and the view records the text.
    frm->ShowPleaseWait("Myślenie...", QColor(0, 255, 255));
    EXPECT_EQ(Panel(2), "Proszę zaczekaj...");
    EXPECT_EQ(Panel(3), "Myślenie...");
    EXPECT_EQ(frm->InfoBar->PanelBevel(3), TPanelBevel::Raised);
    EXPECT_EQ(frm->InfoBar->Color(), QColor(0, 255, 255));
    EXPECT_EQ(editor.View.LastWaitText, "Myślenie...");
    frm->ShowPleaseWait("Odświeżanie mapy", QColor(255, 0, 0));
    // A single hide undoes two shows; the shows are not counted.
    frm->HidePleaseWait();
    EXPECT_EQ(Panel(2), "Zaznaczony objekt:");
    EXPECT_EQ(Panel(3), "---");
    EXPECT_EQ(frm->InfoBar->PanelBevel(3), TPanelBevel::Lowered);
    EXPECT_EQ(frm->InfoBar->Color(), TStatusBar::ButtonFace());
    // A text written into panel 3 during the wait stays; a selection's title wins.
    frm->ShowPleaseWait("x", Qt::red);
    frm->InfoBar->SetPanelText(3, "other");
    frm->HidePleaseWait();
    // A text written into panel 3 during the wait outlives the hide while nothing is selected.
    EXPECT_EQ(Panel(3), "other");
    editor.Document.Select(Place(tank, 0, 0));
    frm->ShowPleaseWait("x", Qt::red);
    frm->HidePleaseWait();
    // With a selection, hiding puts the category's title into panel 3.
    EXPECT_EQ(Panel(3), "Czołg");
}

TEST_F(PanelTest, RefreshShowsTheSelectedObject) {
    // props is the number of properties given to the object. rows and fixed are the expected grid
    // counts, and optItems is the expected number of entries in the optional list.
    struct Case {
        const char* what;
        TCCat* cat;
        int props;
        int rows, fixed;
        std::string catText, panel3;
        int optItems;
    };
    // Rows are the properties plus the header. With no properties there is one row and none fixed.
    // With no category the category edit is empty, panel 3 shows "---" and the optional list is
    // empty.
    const Case cases[] = {
        {"two properties", tank, 2, 3, 1, "e3tank", "Czołg", 2},
        {"no properties", tank, 0, 1, 0, "e3tank", "Czołg", 2},
        {"no category", nullptr, 1, 2, 1, "", "---", 0},
    };
    for (const Case& c : cases) {
        // The document is emptied so that each case's object stands alone.
        editor.Document.Clear();
        TCObject* o = Place(c.cat, 12.5f, -3, 1.5f);
        for (int i = 0; i < c.props; ++i) o->Props->SetProp("p" + std::to_string(i), "v");
        editor.Document.Select(o);
        frm->RefreshObjectInfo();
        TStringGrid* g = frm->ObjectProperties;
        EXPECT_TRUE(frm->PropertiesPanel->isEnabled()) << c.what;
        EXPECT_EQ(g->RowCount(), c.rows) << c.what;
        EXPECT_EQ(g->FixedRows(), c.fixed) << c.what;
        EXPECT_EQ(g->Cells(0, 0), "Nazwa") << c.what;
        if (c.props) {
            EXPECT_EQ(g->Cells(0, 1), "p0") << c.what;
        }
        // Row 0 is editable exactly when it is no longer fixed.
        EXPECT_EQ(bool(g->item(0, 0)->flags() & Qt::ItemIsEditable), c.fixed == 0) << c.what;
        // The position is written with '.' and ';' even though the direction below uses the ','
        // set by the fixture.
        EXPECT_EQ(Text(frm->PosEdt), "12.50;-3.00") << c.what;
        EXPECT_EQ(Text(frm->DirEdt), "1,50") << c.what;
        EXPECT_EQ(Text(frm->CatEdt), c.catText) << c.what;
        EXPECT_EQ(Panel(3), c.panel3) << c.what;
        EXPECT_EQ(frm->OptPropsLst->count(), c.optItems) << c.what;
        const QImage& shown = frm->ItemPreview->Picture();
        // The preview shows the category's picture, or the no-image picture when there is no
        // category.
        EXPECT_EQ(shown, c.cat ? *c.cat->Picture : *editor.Catalogue.NoImagePicture) << c.what;
    }
    EXPECT_EQ(frm->OptPropsLst->count(), 0);
    frm->OptPropsLst->setCurrentRow(-1);
    // The last case had no category, so the list is empty. With no current row the grid keeps its
    // 2 rows.
    frm->OptPropsLstDblClick(frm->OptPropsLst); // no category: nothing happens
    EXPECT_EQ(frm->ObjectProperties->RowCount(), 2);

    editor.Document.Select(Place(tank, 0, 0));
    frm->RefreshObjectInfo();
    // Options are listed as "name = value" in the order they were set, so crew comes second.
    EXPECT_EQ(frm->OptPropsLst->item(1)->text().toStdString(), "crew = 3");
    // Nothing selected: disabled, the texts of the last selection stay.
    editor.Document.Select(nullptr);
    frm->RefreshObjectInfo();
    EXPECT_FALSE(frm->PropertiesPanel->isEnabled());
    // An empty selection only disables the panel; the edits keep the last object's texts.
    EXPECT_EQ(Text(frm->CatEdt), "e3tank");
}

TEST_F(PanelTest, ObjectWithoutPropertiesKeepsRowZeroEditableUntilConfirmed) {
    editor.Document.Select(Place(tank, 1, 1));
    frm->RefreshObjectInfo();
    TStringGrid* g = frm->ObjectProperties;
    // Adding a row to a grid with no properties gives 2 rows, still with none fixed.
    frm->Nowawaciwo1Click(nullptr);
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->FixedRows(), 0);
    // What is written in row 0 is not stored. Only row 1 becomes a property, and confirming fixes
    // the header again.
    g->SetCells(0, 0, "ignored");
    g->SetCells(0, 1, "speed");
    g->SetCells(1, 1, "5");
    frm->PropsConfirmBtnClick(nullptr);
    ASSERT_EQ(editor.Document.Selected()->Props->Count(), 1);
    EXPECT_EQ(editor.Document.Selected()->Props->Items(0).Name, "speed");
    EXPECT_EQ(g->FixedRows(), 1);
}

TEST_F(PanelTest, ConfirmMergesDuplicatesAndKeepsEmptyRows) {
    editor.Document.Select(Place(tank, 1, 1));
    frm->RefreshObjectInfo();
    TStringGrid* g = frm->ObjectProperties;
    // The duplicate "a" keeps its first place but takes the later value 3. The empty row is stored
    // as a property with an empty name, and the grid keeps header plus 3 rows.
    const char* names[] = {"a", "b", "a"};
    for (int i = 0; i < 3; ++i) {
        frm->Nowawaciwo1Click(nullptr);
        g->SetCells(0, i + 1, names[i]);
        g->SetCells(1, i + 1, std::to_string(i + 1));
    }
    frm->Nowawaciwo1Click(nullptr); // left empty
    frm->PropsConfirmBtnClick(nullptr);
    const TPropsList& p = *editor.Document.Selected()->Props;
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(p.Items(0).Value, "3");
    EXPECT_EQ(p.Items(1).Name, "b");
    EXPECT_EQ(p.Items(2).Name, "");
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(0, 3), "");
}

TEST_F(PanelTest, ConfirmWithMalformedTextsStopsPartWay) {
    TCObject* o = Place(tank, 1, 1, 0.25f);
    o->Props->SetProp("x", "1");
    editor.Document.Select(o);
    frm->RefreshObjectInfo();
    frm->CatEdt->setText("e3house");
    frm->PosEdt->setText("abc");
    // The category is applied before the position. When the position fails to parse, the category
    // has already changed, the position is kept, and the edits are not refreshed.
    EXPECT_ANY_THROW(frm->PropsConfirmBtnClick(nullptr));
    EXPECT_EQ(o->Cat, house);
    EXPECT_FLOAT_EQ(o->Pos.X, 1);
    EXPECT_EQ(Text(frm->PosEdt), "abc"); // not refreshed
    frm->PosEdt->setText("7;8");
    frm->DirEdt->setText("1.5"); // '.' is no decimal point here
    // This time the position is applied and the direction fails, so the direction and properties
    // stay as they were.
    EXPECT_ANY_THROW(frm->PropsConfirmBtnClick(nullptr));
    EXPECT_FLOAT_EQ(o->Pos.X, 7);
    EXPECT_FLOAT_EQ(o->Dir, 0.25f);
    EXPECT_EQ(o->Props->Count(), 1);
    frm->DirEdt->setText("1,5");
    frm->PropsConfirmBtnClick(nullptr);
    EXPECT_FLOAT_EQ(o->Dir, 1.5f);
    EXPECT_EQ(Text(frm->DirEdt), "1,50");
    // An unknown category leaves the object without one, still selected.
    frm->CatEdt->setText("nosuch");
    // An unknown category is no error: it leaves the object without one, and panel 3 shows "---".
    frm->PropsConfirmBtnClick(nullptr);
    EXPECT_EQ(o->Cat, nullptr);
    EXPECT_EQ(editor.Document.Selected(), o);
    EXPECT_EQ(Panel(3), "---");
}

TEST_F(PanelTest, RemovingRows) {
    TCObject* o = Place(tank, 0, 0);
    for (int i = 0; i < 300; ++i) o->Props->SetProp("n" + std::to_string(i), std::to_string(i));
    editor.Document.Select(o);
    frm->RefreshObjectInfo();
    TStringGrid* g = frm->ObjectProperties;
    // Row 150 holds n149. Removing it moves the later rows up, so 301 rows become 300.
    g->SetRow(150);
    frm->Usuzaznwaciwo1Click(nullptr);
    EXPECT_EQ(g->RowCount(), 300);
    EXPECT_EQ(g->Cells(0, 149), "n148");
    EXPECT_EQ(g->Cells(0, 150), "n150");
    EXPECT_EQ(g->Cells(0, 299), "n299");
    g->SetRow(299);
    // Removing the last row moves the current row up to 298.
    frm->Usuzaznwaciwo1Click(nullptr);
    EXPECT_EQ(g->RowCount(), 299);
    EXPECT_EQ(g->Row(), 298);

    // Row 0 as an ordinary row: removing it takes row 1's texts, or empties it alone.
    editor.Document.Select(Place(tank, 1, 1));
    frm->RefreshObjectInfo();
    frm->Nowawaciwo1Click(nullptr);
    g->SetCells(0, 1, "k");
    g->SetRow(0);
    // With no fixed header, removing row 0 pulls row 1's texts up. With a single row left,
    // removing it just empties that row.
    frm->Usuzaznwaciwo1Click(nullptr);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->Cells(0, 0), "k");
    frm->Usuzaznwaciwo1Click(nullptr);
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->Cells(0, 0), "");
}

TEST_F(PanelTest, DoubleClickCopiesTheChosenOptionalProperty) {
    editor.Document.Select(Place(tank, 0, 0));
    editor.Document.Selected()->Props->SetProp("ai", "off");
    frm->RefreshObjectInfo();
    TStringGrid* g = frm->ObjectProperties;
    // Nothing is added while no item is current.
    frm->OptPropsLstDblClick(nullptr); // nothing chosen yet
    EXPECT_EQ(g->RowCount(), 2);
    const QRect r = frm->OptPropsLst->visualItemRect(frm->OptPropsLst->item(0));
    QTest::mouseClick(frm->OptPropsLst->viewport(), Qt::LeftButton, {}, r.center());
    // The click makes the item current, and the double click appends it even though "ai" is
    // already a property.
    QTest::mouseDClick(frm->OptPropsLst->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(g->RowCount(), 3); // added even though the name is there
    EXPECT_EQ(g->Cells(0, 2), "ai");
    EXPECT_EQ(g->Cells(1, 2), "on");
    EXPECT_EQ(g->FixedRows(), 1);
}

TEST_F(PanelTest, TheFixedHeaderRowNeverBecomesCurrent) {
    editor.Document.Select(Place(tank, 0, 0));
    editor.Document.Selected()->Props->SetProp("a", "1");
    editor.Document.Selected()->Props->SetProp("b", "2");
    frm->RefreshObjectInfo();
    TStringGrid* g = frm->ObjectProperties;
    g->setFocus();
    g->SetRow(1);
    // Neither a click on the header nor the Up key makes it current, so removing the
    // current row removes row 1 and the header stays.
    const QPoint header = g->visualRect(g->model()->index(0, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, header);
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 1);
    frm->Usuzaznwaciwo1Click(nullptr);
    EXPECT_EQ(g->Cells(0, 0), "Nazwa");
    EXPECT_EQ(g->Cells(0, 1), "b");
}

// A heading beyond the 32-bit range, typed and confirmed with a click, is refused as a
// position is: the conversion's error box, category and position stored, the rest kept.
TEST_F(PanelTest, AHeadingBeyondTheFloatRangeIsRefusedLikeAPosition) {
    TCObject* o = Place(tank, 1, 1, 0.25f);
    o->Props->SetProp("x", "1");
    editor.Document.Select(o);
    frm->RefreshObjectInfo();
    // Clears the edit and types the text key by key, as a user would.
    auto type = [&](QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    auto confirm = [&] {
        // Confirming through a real button click, unlike the direct calls above, turns the
        // conversion error into exactly one message box.
        QTest::mouseClick(frm->PropsConfirmBtn, Qt::LeftButton);
        QApplication::processEvents();
    };
    const struct {
        const char* pos;
        const char* dir;
        const char* refused;
    } cases[] = {
        {"1e39;0", "0,5", "'1e39' is not a valid floating point value."},
        {"7;8", "1e39", "'1e39' is not a valid floating point value."},
        {"7;8", "-3,5e38", "'-3,5e38' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        type(frm->CatEdt, "e3house");
        type(frm->PosEdt, c.pos);
        type(frm->DirEdt, c.dir);
        const size_t before = dialogs.Calls.size();
        confirm();
        ASSERT_EQ(dialogs.Calls.size(), before + 1) << c.dir;
        EXPECT_EQ(dialogs.Calls.back().Kind, "message");
        EXPECT_EQ(dialogs.Calls.back().Text, c.refused);
        EXPECT_EQ(o->Cat, house);
        EXPECT_FLOAT_EQ(o->Dir, 0.25f) << c.dir;
        EXPECT_EQ(o->Props->Count(), 1);
        EXPECT_EQ(Text(frm->DirEdt), c.dir); // not refreshed
        // The category is put back, so the next case shows the change to house again.
        o->Cat = tank;
    }
    // The position from the last case, 7;8, was stored even though the direction was refused.
    EXPECT_FLOAT_EQ(o->Pos.X, 7);
    // The largest heading that a 32-bit float holds is taken, shown, and reads back.
    type(frm->DirEdt, "3,4e38");
    confirm();
    EXPECT_FLOAT_EQ(o->Dir, 3.4e38f);
    // The text shown after the refresh reads back to the exact stored float.
    EXPECT_EQ(StrToSingle(Text(frm->DirEdt)), o->Dir);
}
