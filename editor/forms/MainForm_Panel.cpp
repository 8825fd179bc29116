// The selection display, the status bar's wait state and the properties panel.
#include <QLineEdit>
#include <QListWidget>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/PanelLogic.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StatusBar.h"
#include "editor/forms/StringGrid.h"
#include "platform/gui/Application.h"
#include "platform/gui/QtText.h"

namespace orvan {

namespace {
using vcl::Q;
}

// The text is stored in LastWaitText so HidePleaseWait can tell whether panel 3 still shows it.
// ProcessMessages lets the new colour and text paint before the work that follows.
void TMainFrm::ShowPleaseWait(const std::string& Text, const QColor& Colour) {
    InfoBar->SetColor(Colour);
    InfoBar->SetPanelText(2, "Proszę zaczekaj...");
    InfoBar->SetPanelBevel(3, TPanelBevel::Raised);
    InfoBar->SetPanelText(3, Text);
    Editor.View.LastWaitText = Text;
    vcl::TApplication::ProcessMessages();
}

void TMainFrm::HidePleaseWait() {
    InfoBar->SetPanelText(2, "Zaznaczony objekt:");
    InfoBar->SetPanelBevel(3, TPanelBevel::Lowered);
    // A text written into panel 3 during the wait stays.
    if (InfoBar->PanelText(3) == Editor.View.LastWaitText) InfoBar->SetPanelText(3, "---");
    InfoBar->SetColor(TStatusBar::ButtonFace());
    // Ends the wait by writing the selected object's title into panel 3.
    RefreshObjectInfo();
}

// With no selection, the panel is only disabled and keeps its old values. Before the grid is
// refilled, rows from 1 on are blanked and row 0 stays as the header. For example, three
// properties give four rows. With no properties only the header row remains, and the fixed rows
// are left as they were.
void TMainFrm::RefreshObjectInfo() {
    const TCObject* selected = Editor.Document.Selected();
    if (!selected) {
        PropertiesPanel->setEnabled(false);
        return;
    }
    PropertiesPanel->setEnabled(true);
    const TCCat* cat = selected->Cat; // none after "Zatwierdź" with an unknown name
    const std::shared_ptr<QImage> picture = cat ? cat->Picture : Editor.Catalogue.NoImagePicture;
    if (picture)
        ItemPreview->SetPicture(*picture);
    else
        ItemPreview->Clear();
    InfoBar->SetPanelText(3, cat ? cat->Title : "---");

    TStringGrid* grid = ObjectProperties;
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) grid->SetCells(c, r, "");
    const TPropsList* props = selected->Props.get();
    const int n = props ? props->Count() : 0;
    grid->SetRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        grid->SetCells(0, i + 1, props->Items(i).Name);
        grid->SetCells(1, i + 1, props->Items(i).Value);
    }
    if (grid->RowCount() > 1) grid->SetFixedRows(1);

    OptPropsLst->clear();
    if (cat)
        for (int i = 0; i < cat->OptList.Count(); ++i)
            OptPropsLst->addItem(Q(OptItemText(cat->OptList.Items(i))));

    PosEdt->setText(Q(FormatPos(selected->Pos)));
    DirEdt->setText(Q(DirText(selected->Dir)));
    CatEdt->setText(cat ? Q(cat->Name) : QString());
}

void TMainFrm::Nowawaciwo1Click(QObject*) {
    // Appends one empty row at the bottom of the grid.
    ObjectProperties->SetRowCount(ObjectProperties->RowCount() + 1);
}

// Rows below the current one move up by one, the last row is blanked and the count drops by one.
// For example, with 4 rows and current row 2, row 2 takes row 3's cells, row 3 is blanked and 3
// rows remain.
void TMainFrm::Usuzaznwaciwo1Click(QObject*) {
    TStringGrid* grid = ObjectProperties;
    const int n = grid->RowCount();
    int r = grid->Row();
    if (r < 0) r = grid->FixedRows(); // no current cell yet: the first editable row
    for (int row = r; row <= n - 2; ++row)
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->SetCells(c, row, grid->Cells(c, row + 1));
    for (int c = 0; c < grid->columnCount(); ++c) grid->SetCells(c, n - 1, "");
    grid->SetRowCount(n - 1);
}

// Appends the double-clicked optional property's name and value as a new grid row. The index is
// checked against OptList first, because the list can fall out of step with the category.
void TMainFrm::OptPropsLstDblClick(QObject*) {
    const int idx = OptPropsLst->currentRow();
    const TCObject* selected = Editor.Document.Selected();
    if (idx < 0 || !selected || !selected->Cat) return;
    const TPropsList& opt = selected->Cat->OptList;
    if (idx >= opt.Count()) return;
    TStringGrid* grid = ObjectProperties;
    grid->SetRowCount(grid->RowCount() + 1);
    const int last = grid->RowCount() - 1;
    grid->SetCells(0, last, opt.Items(idx).Name);
    grid->SetCells(1, last, opt.Items(idx).Value);
}

// The rows from 1 on are collected as name/value pairs and applied with the text edits through
// ConfirmObject. RefreshObjectInfo then rereads the object, so the panel shows what the object now
// holds.
void TMainFrm::PropsConfirmBtnClick(QObject*) {
    if (!Editor.Document.Selected()) return; // the panel is disabled then; nothing to apply to
    TGridRows rows;
    for (int r = 1; r < ObjectProperties->RowCount(); ++r)
        rows.emplace_back(ObjectProperties->Cells(0, r), ObjectProperties->Cells(1, r));
    ConfirmObject(*Editor.Catalogue.CatsList, Editor.Document, CatEdt->text().toStdString(),
                  PosEdt->text().toStdString(), DirEdt->text().toStdString(), rows);
    RefreshObjectInfo();
}

} // namespace orvan
