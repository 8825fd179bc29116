// Catalogue loading at the window's creation, the category tree and its preview.
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>
#include <vector>
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/formats/EditorStart.h"
#include "editor/core/model/EditorState.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StringGrid.h"
#include "platform/gui/Dialogs.h"

namespace orvan {

namespace {

// The window as the loading sees it; tree nodes are QTreeWidgetItems of Nodes.
class TFormHost : public TCatalogueHost {
public:
    TFormHost(TMainFrm& form, QTreeWidget* nodes) : form_(form), nodes_(nodes) {}

    void LogMsg(const std::string& message, bool toLog) override {
        orvan::LogMsg(form_.Windows.LoadingFrm(), message, toLog);
    }
    void HideLoading() override { orvan::HideLoading(form_.Windows.LoadingFrm()); }
    void ShowMessage(const std::string& text) override {
        form_.Dialogs.MessageBox(&form_, text, "", vcl::TMsgButtons::Ok, vcl::TMsgIcon::None);
    }
    void ReportError(const std::exception& error, const std::string& event,
                     const std::string& action) override {
        orvan::ReportError(form_.Windows.LoadingFrm(), form_.Dialogs, error, event, action);
    }
    TNode AddTreeNode(TNode parent, const std::string& text, TCCat* data) override {
        auto* item = parent ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parent))
                            : new QTreeWidgetItem(nodes_);
        item->setText(0, QString::fromStdString(text));
        if (data) item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(data));
        return item;
    }
    void SetGridHeader(const std::string& col0, const std::string& col1) override {
        form_.ObjectProperties->SetCells(0, 0, col0);
        form_.ObjectProperties->SetCells(1, 0, col1);
    }

private:
    TMainFrm& form_;
    QTreeWidget* nodes_;
};

// Top-level branches open, so the catalogue is visible at a glance.
struct TExpandTopLevel {
    QTreeWidget* Tree;
    ~TExpandTopLevel() {
        for (int i = 0; i < Tree->topLevelItemCount(); ++i)
            Tree->topLevelItem(i)->setExpanded(true);
    }
};

} // namespace

void TMainFrm::FormCreate(QObject*) {
    // A loading that fails leaves its last caption and entry on screen.
    const TLogOperation operation(Windows.LoadingFrm());
    TFormHost host(*this, ItemSelector);
    TExpandTopLevel expand{ItemSelector};
    StartEditor(Editor, host);
}

// Taking children out walks each taken subtree, so the nodes are taken deepest first:
// every node taken then has no children left, and the whole tree costs linear time.
void TMainFrm::FreeCategoryTree() {
    if (!ItemSelector) return;
    // Out of the view first: one model change instead of one per node.
    const QList<QTreeWidgetItem*> top = ItemSelector->invisibleRootItem()->takeChildren();
    std::vector<QTreeWidgetItem*> order(top.begin(), top.end()); // parents before children
    for (size_t i = 0; i < order.size(); ++i)
        for (int c = 0; c < order[i]->childCount(); ++c) order.push_back(order[i]->child(c));
    for (auto it = order.rbegin(); it != order.rend(); ++it) qDeleteAll((*it)->takeChildren());
    qDeleteAll(top);
}

void TMainFrm::ItemSelectorChange(QObject*, QTreeWidgetItem* Node) {
    if (!Node) return; // the selection was cleared
    auto* cat = static_cast<TCCat*>(Node->data(0, Qt::UserRole).value<void*>());
    const std::shared_ptr<QImage> picture = cat ? cat->Picture : Editor.Catalogue.NothingPicture;
    if (picture)
        ItemPreview->SetPicture(*picture);
    else
        ItemPreview->Clear();
}

} // namespace orvan
