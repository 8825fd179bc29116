// The mouse tools on the draw box, panning and delete all.
#include <QToolButton>
#include <QTreeWidget>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/MapTools.h"
#include "editor/core/view/ViewMapping.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"

namespace orvan {

namespace {
// The category of the chosen (highlighted) leaf; branches carry none. A Ctrl+click
// takes the highlight away while the tree keeps its current item: nothing is chosen.
const TCCat* ChosenCategory(const QTreeWidget* tree) {
    const QList<QTreeWidgetItem*> chosen = tree->selectedItems();
    if (chosen.isEmpty()) return nullptr;
    const QTreeWidgetItem* node = chosen.front();
    return static_cast<const TCCat*>(node->data(0, Qt::UserRole).value<void*>());
}
} // namespace

void TMainFrm::DrawBoxMouseDown(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                                int Y) {
    // The left press needs nothing more: the widget keeps the pointer until release.
    if (Button == Qt::MiddleButton) {
        Editor.View.Panning = true;
        Editor.View.PanLast = QPoint(X, Y);
    }
}

void TMainFrm::DrawBoxMouseMove(QObject*, Qt::KeyboardModifiers, int X, int Y) {
    Editor.View.CursorWorld = ScreenToWorld(Editor.View, QPoint(X, Y));
    if (Editor.View.Panning && PanTo(Editor.View, QPoint(X, Y))) UpdateMap();
}

void TMainFrm::DrawBoxMouseUp(QObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X,
                              int Y) {
    if (Button == Qt::MiddleButton) {
        Editor.View.Panning = false;
        return;
    }
    if (Button != Qt::LeftButton) return;
    std::string step;
    try {
        ShowPleaseWait("Myślenie...", QColor(0, 255, 255));
        TToolButtons tools;
        tools.Add = ObjAddRd->isChecked();
        tools.Select = ObjSelectRd->isChecked();
        tools.Delete = ObjDelRd->isChecked();
        tools.Move = ChPosRd->isChecked();
        tools.Turn = ChDirRd->isChecked();
        RunToolSteps(Editor, tools, QPoint(X, Y), ChosenCategory(ItemSelector), step,
                     [this] { RefreshObjectInfo(); });
        UpdateMap();
    } catch (const std::exception& e) {
        ReportError(Windows.LoadingFrm(), Dialogs, e, "DrawBoxMouseUp", step);
    }
}

void TMainFrm::DelAllBtnClick(QObject*) {
    if (Dialogs.MessageBox(this, "Czy na pewno usunąć wszystkie obiekty?", "Potwierdź operację",
                           vcl::TMsgButtons::OkCancel,
                           vcl::TMsgIcon::Warning) != vcl::TMsgResult::Ok)
        return;
    Editor.Document.Clear();
    UpdateMap();
}

} // namespace orvan
